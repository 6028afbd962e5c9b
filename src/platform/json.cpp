/*
 * Converts between JSON text and `Json` values with the help of the nlohmann library. For parsing,
 * `Builder` receives the parser's events, keeps a stack of open containers and hands each finished
 * value to the container around it; the value that arrives with the stack empty is the result. For
 * writing, `ToParsed` copies the tree into the library's own type, which then prints it. The
 * member operations treat an object as a plain list of pairs, so a lookup is a linear search and
 * the order of the keys stays.
 */
#include "platform/json.hpp"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace slots {
namespace {

using Parsed = nlohmann::ordered_json;

constexpr std::size_t MAX_DEPTH = 100;

/// Builds a `Json` straight from the parser's events, which saves building the parser's own tree first.
// NOLINTBEGIN(readability-identifier-naming): the parser names these
class Builder {
public:
    Json take() { return std::move(result_); }

    bool null() { return add({}); }
    bool boolean(bool flag) { return add(flag); }
    bool number_integer(std::int64_t number) { return add(number); }
    bool number_unsigned(std::uint64_t number) {
        // A number above the largest int64 becomes a double and may lose its last digits:
        // 9223372036854775809 is kept as 9223372036854775808.0.
        return std::in_range<std::int64_t>(number) ? add(number) : add(static_cast<double>(number));
    }
    bool number_float(double number, const std::string& /*text*/) { return add(number); }
    bool string(const std::string& text) { return add(text); }
    static bool binary(const Parsed::binary_t& /*bytes*/) { return false; }

    bool start_object(std::size_t /*size*/) { return open(true); }
    bool key(const std::string& name) {
        open_.back().key = name;
        return true;
    }
    bool end_object() { return close(std::move(open_.back().object)); }
    bool start_array(std::size_t /*size*/) { return open(false); }
    bool end_array() { return close(std::move(open_.back().items)); }

    static bool parse_error(std::size_t /*at*/, const std::string& /*token*/, const std::exception& error) {
        // Leaves the parser by an exception, which `parse` catches and turns into its `error`
        // text.
        throw std::runtime_error(error.what());
    }

private:
    struct Container {
        bool isObject = false;
        Json object = Json::Object{};
        std::string key;
        Json::Array items;
    };

    bool open(bool isObject) {
        // Checked before the new level is added, so 101 containers may be open at once and the
        // 102nd throws. `ToParsed` recurses once for each level, so this also bounds its depth for
        // a parsed document.
        if (open_.size() > MAX_DEPTH) throw std::runtime_error("nested too deeply");
        open_.emplace_back().isObject = isObject;
        return true;
    }
    bool close(Json value) {
        // The caller has already moved the value out of the top container. The pop must come
        // before `add`, which would otherwise put the value into the container it came from.
        open_.pop_back();
        return add(std::move(value));
    }
    bool add(Json value) {
        if (open_.empty()) {
            result_ = std::move(value);
        } else if (Container& parent = open_.back(); parent.isObject) {
            // `set` replaces a member of the same name, so with duplicate keys the last value wins
            // at the first one's place: {"a":1,"b":2,"a":3} becomes {"a":3,"b":2}.
            parent.object.set(parent.key, std::move(value));
        } else {
            parent.items.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> open_;
    Json result_;
};
// NOLINTEND(readability-identifier-naming)

struct ToParsed {
    Parsed operator()(std::monostate /*null*/) const { return nullptr; }
    Parsed operator()(const auto& scalar) const { return scalar; }
    Parsed operator()(const Json::Array& items) const {
        Parsed array = Parsed::array();
        for (const Json& item : items) array.push_back(std::visit(*this, item.value()));
        return array;
    }
    Parsed operator()(const Json::Object& members) const {
        Parsed object = Parsed::object();
        for (const auto& [key, member] : members) object[key] = std::visit(*this, member.value());
        return object;
    }
};

}  // namespace

std::optional<Json> Json::parse(std::string_view text, std::string* error) {
    try {
        Builder builder;
        Parsed::sax_parse(text, &builder);
        return builder.take();
    } catch (const std::exception& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

std::string Json::dump(int indent) const {
    return std::visit(ToParsed{}, value_).dump(indent, ' ', false, Parsed::error_handler_t::replace);
}

const Json* Json::find(std::string_view key) const {
    if (const auto* members = getIf<Object>()) {
        for (const auto& [name, member] : *members) {
            if (name == key) return &member;
        }
    }
    return nullptr;
}

Json& Json::set(std::string_view key, Json member) {
    // Any other value, an array included, is dropped here in favour of an empty object.
    if (!getIf<Object>()) value_ = Object{};
    auto& members = std::get<Object>(value_);
    const auto found = std::ranges::find(members, key, &Object::value_type::first);
    if (found == members.end()) {
        members.emplace_back(key, std::move(member));
    } else {
        found->second = std::move(member);
    }
    return *this;
}

void Json::erase(std::string_view key) {
    if (auto* members = std::get_if<Object>(&value_)) {
        std::erase_if(*members, [key](const auto& member) { return member.first == key; });
    }
}

bool Json::operator==(const Json& other) const {
    // Type and key order both count: the whole number 1 differs from 1.0, and {"a":1,"b":2}
    // differs from {"b":2,"a":1}.
    return value_ == other.value_;
}

}  // namespace slots
