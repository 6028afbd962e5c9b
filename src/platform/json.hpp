#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/credits.hpp"

namespace slots {

/// A JSON value whose objects keep the order of their keys. It keeps the parser's heavy header out of the
/// rest of the program. To take one apart with good error messages, use `JsonReader`.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;
    using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object>;

    // NOLINTBEGIN(google-explicit-constructor): a value converts to JSON as it does in a JSON text
    Json() = default;
    Json(bool flag) : value_(flag) {}
    template <std::integral Whole>
    Json(Whole number) : value_(static_cast<std::int64_t>(number)) {}
    Json(double number) : value_(number) {}
    Json(Credits amount) : value_(amount.value()) {}
    Json(std::string text) : value_(std::move(text)) {}
    Json(std::string_view text) : value_(std::string(text)) {}
    Json(const char* text) : value_(std::string(text)) {}
    Json(Array items) : value_(std::move(items)) {}
    Json(Object members) : value_(std::move(members)) {}
    // NOLINTEND(google-explicit-constructor)

    /// An array of the elements of any list of convertible values.
    static Json array(const auto& list) { return Array(list.begin(), list.end()); }

    /// Nothing when `text` is not JSON (or is nested absurdly deep); `error` then says why.
    static std::optional<Json> parse(std::string_view text, std::string* error = nullptr);
    /// On one line, or indented by `indent` spaces. Bytes that are not UTF-8 are replaced.
    std::string dump(int indent = -1) const;

    /// The value when it has exactly this type, else null.
    template <class T>
    const T* getIf() const {
        return std::get_if<T>(&value_);
    }
    bool isNull() const { return value_.index() == 0; }
    const Value& value() const { return value_; }

    /// The member `key`, or null when there is none or this is no object.
    const Json* find(std::string_view key) const;
    /// Replaces or appends a member; a value that is no object becomes one.
    Json& set(std::string_view key, Json member);
    void erase(std::string_view key);

    bool operator==(const Json& other) const;

private:
    Value value_;
};

}  // namespace slots
