/*
 * Turns the written values of a recipe into plain ones, and runs the keys that decide whether, how
 * often and with which variables a layer is drawn. `evaluate` walks lists and objects and hands
 * text with braces to `interpolate`. A layer met as a value is not worked out but marked with an
 * index into `captured_`, where its scope is kept; `capturedBy` finds that scope again. The list
 * only grows, so the index stays right.
 */
#include "bake/recipe/evaluator.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "bake/draw/values.hpp"
#include "bake/recipe/expression.hpp"
#include "bake/recipe/layer_keys.hpp"

namespace slots::bake {
namespace {

/// Takes a closing ":02" off an expression and gives the number of digits that it asks for.
int takeDigits(std::string_view& source) {
    // Wraps round for a short text, but the size test comes first and stops its use. "n:02" gives
    // 2 and leaves "n".
    const std::size_t colon = source.size() - 3;
    if (source.size() < 4 || source.substr(colon, 2) != ":0" || source.back() < '1' || source.back() > '9')
        return 0;
    return std::exchange(source, source.substr(0, colon)).back() - '0';
}

// The whole text must be the number: empty text, a space, "1.5" or a value too big for `int`
// throws.
int wholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw DataError(fmt::format("a range needs whole numbers, not \"{}\"", text));
    }
    return number;
}

}  // namespace

Value Evaluator::interpolate(std::string_view text, const Scope& scope) {
    std::string result;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t open = rest.find('{');
        result += rest.substr(0, open);
        if (open == std::string_view::npos) break;
        const std::size_t close = rest.find('}', open);
        if (close == std::string_view::npos) throw DataError("a brace is not closed");
        std::string_view source = rest.substr(open + 1, close - open - 1);
        const int digits = takeDigits(source);
        Value value = evaluateExpression(source, scope, *this);
        // A text that is one expression and nothing else keeps the type of its value, such as a
        // list or a layer. When digits are asked for, `source` is shorter by now, so "{n:02}"
        // becomes text: 7 gives "07".
        if (source.size() + 2 == text.size()) return value;
        result += fmt::format("{:0>{}}", toText(*value), digits);
        rest.remove_prefix(close + 1);
    }
    return makeValue(std::move(result));
}

Value Evaluator::evaluate(const Json& written, const Scope& scope) {
    if (const auto* text = written.getIf<std::string>(); text && text->find('{') != std::string::npos) {
        return within(*text, [&] { return interpolate(*text, scope); });
    }
    if (const auto* list = written.getIf<Json::Array>()) {
        Json::Array items;
        items.reserve(list->size());
        for (const Json& item : *list) items.push_back(*evaluate(item, scope));
        return makeValue(std::move(items));
    }
    const auto* object = written.getIf<Json::Object>();
    // A layer that is already marked keeps its first scope; a second mark would tie it to the
    // variables of this place.
    if (!object || capturedBy(written)) return makeValue(written);
    Json::Object members = *object;
    if (kindOf(written)) {
        members.emplace_back(CAPTURE_KEY, captured_.size());
        captured_.push_back(scope);
    } else {
        for (auto& [key, value] : members) value = *evaluate(value, scope);
    }
    return makeValue(std::move(members));
}

std::string Evaluator::text(const Json& written, const Scope& scope) {
    return toText(*evaluate(written, scope));
}

const Scope* Evaluator::capturedBy(const Json& layer) const {
    const Json* index = layer.find(CAPTURE_KEY);
    return index ? &captured_.at(static_cast<std::size_t>(toNumber(*index))) : nullptr;
}

Value Evaluator::member(const Value& whole, const Json& key) {
    const Json* part = nullptr;
    if (const auto* list = whole->getIf<Json::Array>()) {
        const long place = std::lround(toNumber(key));
        if (place >= 1 && place <= std::ssize(*list)) part = &(*list)[place - 1];
    } else {
        part = whole->find(toText(key));
    }
    if (!part) return makeValue({});
    // The members of a marked layer are still as written. The scope is copied because `evaluate`
    // may add to `captured_` and so move its contents.
    if (const Scope* scope = capturedBy(*whole)) return evaluate(*part, Scope(*scope));
    // Points at the part but shares ownership of the whole, so the part is not copied.
    return {whole, part};
}

// "note" is only skipped: `loop` never reads it. The capture key is here so that a marked layer is
// not refused for an unknown key.
bool Evaluator::isControlKey(std::string_view key) {
    return key == "for" || key == "if" || key == "theme" || key == "let" || key == "note" ||
           key == CAPTURE_KEY;
}

// The text is evaluated first, so "1..{n}" works. Both ends count: "2..4" gives 2, 3 and 4, while
// "3..2" gives no turns.
Json::Array Evaluator::turnsOf(const Json& written, const Scope& scope) {
    const Value turns = evaluate(written, scope);
    const auto* range = turns->getIf<std::string>();
    const std::size_t dots = range ? range->find("..") : std::string::npos;
    if (dots == std::string::npos) return toList(*turns);
    Json::Array numbers;
    const int last = wholeNumber(range->substr(dots + 2));
    for (int number = wholeNumber(range->substr(0, dots)); number <= last; ++number)
        numbers.emplace_back(number);
    return numbers;
}

void Evaluator::forEach(const Json& written, const Scope& scope,
                        const std::function<void(const Scope&)>& visit) {
    loop(written, 0, scope, visit);
}

// Each level runs one member of "for", so a later member can use the variables of an earlier one.
// Past the last, the other keys are handled once for each combination.
void Evaluator::loop(const Json& written, std::size_t depth, const Scope& scope,
                     const std::function<void(const Scope&)>& visit) {
    if (const Json* loops = written.find("for"); loops && depth < toObject(*loops).size()) {
        const auto& [name, turns] = toObject(*loops)[depth];
        int index = 0;
        for (Json& turn : turnsOf(turns, scope)) {
            loop(written, depth + 1, scope.with(name, std::move(turn)).with(name + "Index", ++index), visit);
        }
        return;
    }
    if (const Json* condition = written.find("if")) {
        const std::string source = toText(*condition);
        // Tested before "theme" and "let", so it can't use what they set on this layer.
        if (!isTrue(*evaluate(source.starts_with('{') ? source : "{" + source + "}", scope))) return;
    }
    Scope inner = scope;
    if (const Json* theme = written.find("theme")) {
        const std::string name = text(*theme, scope);
        inner = inner.with("theme", library_->theme(name));
        if (library_->machines().contains(name))
            inner = inner.with("machine", library_->data("machines/" + name));
    }
    if (const Json* variables = written.find("let")) {
        // One by one, so that a variable can use the theme and the variables above it.
        for (const auto& [name, value] : toObject(*variables))
            inner = inner.with(name, evaluate(value, inner));
    }
    visit(inner);
}

}  // namespace slots::bake
