/*
 * Reads an expression and computes its value in the same pass, without building a tree.
 * evaluateExpression makes one Interpreter for one source text; its methods call each other from
 * the loosest binding to the tightest, choice to binary to unary to primary, and take their text
 * from the front of the shared view `rest_`. A branch that does not count must still be read,
 * because only reading it moves `rest_` to what follows. Unreadable text, unknown variables and
 * division by zero end the work with a DataError.
 */
#include "bake/recipe/expression.hpp"

#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "bake/draw/values.hpp"
#include "bake/recipe/evaluator.hpp"
#include "bake/recipe/functions.hpp"
#include "platform/json_reader.hpp"

namespace slots::bake {
namespace {

// A higher precedence binds tighter. They start at 1, so that the bound 0 lets every operator
// through.
struct Operator {
    std::string_view sign;
    int precedence;
};

/// A sign stands before the shorter ones that it starts with.
constexpr Operator OPERATORS[] = {{"??", 1}, {"||", 2}, {"&&", 3}, {"==", 4}, {"!=", 4}, {"<=", 4}, {">=", 4},
                                  {"<", 4},  {">", 4},  {"+", 5},  {"-", 5},  {"*", 6},  {"/", 6},  {"%", 6}};

Json apply(std::string_view sign, const Json& left, const Json& right) {
    if (sign == "==" || sign == "!=") {
        const bool same =
            isNumber(left) && isNumber(right) ? toNumber(left) == toNumber(right) : left == right;
        // For "!=" the bracket is false, which turns the answer round.
        return same == (sign == "==");
    }
    // One text operand is enough to make a plus join, so this is settled before toNumber is asked
    // for either side.
    if (sign == "+" && (left.getIf<std::string>() || right.getIf<std::string>()))
        return toText(left) + toText(right);
    const double a = toNumber(left);
    const double b = toNumber(right);
    switch (sign[0]) {
        case '<': return sign == "<" ? a < b : a <= b;
        case '>': return sign == ">" ? a > b : a >= b;
        case '+': return a + b;
        case '-': return a - b;
        case '*': return a * b;
        default: break;
    }
    if (b == 0) throw DataError("division by zero");
    // The remainder takes the sign of the divisor: -1 % 3 is -1 - 3 * floor(-1 / 3) = 2.
    return sign == "/" ? a / b : a - b * std::floor(a / b);
}

/// Works the value out while it reads. A branch that is not taken is read with `live` false, and gives null.
class Interpreter {
public:
    Interpreter(std::string_view source, const Scope& scope, Evaluator& evaluator)
        : rest_(source), scope_(scope), evaluator_(evaluator) {}

    Value run() {
        Value result = choice(true);
        if (!ahead().empty()) fail();
        return result;
    }

private:
    [[noreturn]] void fail() const { throw DataError(fmt::format("cannot read on at \"{}\"", rest_)); }

    // Skips spaces only; tabs and line breaks are left standing.
    std::string_view ahead() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        return rest_;
    }

    bool take(std::string_view token) {
        if (!ahead().starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!take(token)) fail();
    }

    // Does not skip spaces itself, so a member name must follow its dot directly.
    std::string_view word() {
        std::size_t length = 0;
        while (length < rest_.size() &&
               (std::isalnum(static_cast<unsigned char>(rest_[length])) || rest_[length] == '_')) {
            ++length;
        }
        if (length == 0) fail();
        return std::exchange(rest_, rest_.substr(length)).substr(0, length);
    }

    Value choice(bool live) {
        Value condition = binary(0, live);
        if (!take("?")) return condition;
        const bool first = isTrue(*condition);
        const Value yes = choice(live && first);
        expect(":");
        // Reading a whole choice again groups chains to the right: in a ? 1 : b ? 2 : 3 the second
        // test counts only when a is false.
        const Value no = choice(live && !first);
        return first ? yes : no;
    }

    // Takes operators only while they bind tighter than the bound. In 1 + 2 * 3 the right side is
    // read with bound 5, so it takes the product and gives 6. In 8 - 3 - 2 the second minus does
    // not exceed 5, so the right side is just 3 and the loop goes on from 5 to 3.
    Value binary(int tighterThan, bool live) {
        Value left = unary(live);
        while (!ahead().empty()) {
            const auto* next =
                std::ranges::find_if(OPERATORS, [&](Operator op) { return rest_.starts_with(op.sign); });
            if (next == std::end(OPERATORS) || next->precedence <= tighterThan) break;
            const auto [sign, precedence] = *next;
            expect(sign);
            if (sign == "??" || sign == "||" || sign == "&&") {
                const bool goOn = sign == "??" ? left->isNull() : isTrue(*left) == (sign == "&&");
                const Value right = binary(precedence, live && goOn);
                if (goOn) left = right;
            } else if (const Value right = binary(precedence, live); live) {
                left = makeValue(apply(sign, *left, *right));
            }
        }
        return left;
    }

    // Signs apply to the whole member chain but bind tighter than any operator: -a.b negates the
    // member, and !a == b compares the negated a.
    Value unary(bool live) {
        if (take("!")) return makeValue(!isTrue(*unary(live)));
        if (take("-")) {
            const Value operand = unary(live);
            return live ? makeValue(-toNumber(*operand)) : operand;
        }
        Value value = primary(live);
        for (;;) {
            if (take(".")) {
                value = evaluator_.member(value, word());
            } else if (take("[")) {
                const Value index = choice(live);
                expect("]");
                if (live) value = evaluator_.member(value, *index);
            } else {
                return value;
            }
        }
    }

    // The closer is tried first, so an empty list is fine, but a comma right before the closer
    // fails in choice. So does text that ends too early, which keeps the loop finite.
    std::vector<Value> listUpTo(std::string_view closer, bool live) {
        std::vector<Value> values;
        while (!take(closer)) {
            if (!values.empty()) expect(",");
            values.push_back(choice(live));
        }
        return values;
    }

    Value primary(bool live) {
        if (take("(")) {
            Value inner = choice(live);
            expect(")");
            return inner;
        }
        if (take("[")) {
            Json::Array items;
            for (const Value& item : listUpTo("]", live)) items.push_back(*item);
            return makeValue(std::move(items));
        }
        if (take("'")) {
            // There is no escape for a quote inside a text. Without a closing quote this takes all
            // that is left, and expect then fails.
            const std::string_view text = rest_.substr(0, rest_.find('\''));
            rest_.remove_prefix(text.size());
            expect("'");
            return makeValue(text);
        }
        if (rest_.empty() || !std::isdigit(static_cast<unsigned char>(rest_[0]))) return named(word(), live);
        double number = 0;
        rest_.remove_prefix(std::from_chars(rest_.data(), rest_.data() + rest_.size(), number).ptr -
                            rest_.data());
        return makeValue(number);
    }

    Value named(std::string_view name, bool live) {
        if (take("(")) {
            const std::vector<Value> arguments = listUpTo(")", live);
            return live ? callFunction(name, arguments, evaluator_.library()) : makeValue({});
        }
        // A name in a branch not taken need not exist: false ? missing : 1 gives 1. The literals
        // are tested before the scope, so a variable called "true" cannot be reached.
        if (!live || name == "null") return makeValue({});
        if (name == "true" || name == "false") return makeValue(name == "true");
        if (const Value* value = scope_.find(name)) return *value;
        throw DataError(fmt::format("unknown variable \"{}\"", name));
    }

    std::string_view rest_;
    const Scope& scope_;
    Evaluator& evaluator_;
};

}  // namespace

Value evaluateExpression(std::string_view source, const Scope& scope, Evaluator& evaluator) {
    return Interpreter(source, scope, evaluator).run();
}

}  // namespace slots::bake
