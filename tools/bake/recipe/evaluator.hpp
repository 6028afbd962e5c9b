#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "bake/recipe/library.hpp"
#include "bake/recipe/scope.hpp"
#include "platform/json_reader.hpp"

namespace slots::bake {

/// Runs `action`; a `DataError` leaves with `place` in front of its message.
decltype(auto) within(std::string_view place, const auto& action) {
    try {
        return action();
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", place, error.what()));
    }
}

/// Works out the expressions, loops and variables of recipes. For one thread at a time; a copy understands
/// the values that were made before it.
class Evaluator {
public:
    /// Marks a layer that was passed on as a value: it is worked out where it is drawn, when its box is
    /// known, with the variables of the place where it was written.
    static constexpr std::string_view CAPTURE_KEY = "@";

    explicit Evaluator(const Library& library) : library_(&library) {}

    const Library& library() const { return *library_; }

    /// `written` with its expressions replaced by their values.
    Value evaluate(const Json& written, const Scope& scope);
    std::string text(const Json& written, const Scope& scope);
    /// A member of an object or, counted from 1, an item of a list; null when there is none.
    Value member(const Value& whole, const Json& key);

    /// Calls `visit` once for each turn of the "for" of `written` that passes its "if", with its "theme" and
    /// "let".
    void forEach(const Json& written, const Scope& scope, const std::function<void(const Scope&)>& visit);
    /// Whether `forEach` deals with this key.
    static bool isControlKey(std::string_view key);
    /// The variables that `layer` remembers, if any.
    const Scope* capturedBy(const Json& layer) const;

private:
    Value interpolate(std::string_view text, const Scope& scope);
    Json::Array turnsOf(const Json& written, const Scope& scope);
    void loop(const Json& written, std::size_t depth, const Scope& scope,
              const std::function<void(const Scope&)>& visit);

    const Library* library_;
    std::vector<Scope> captured_;
};

}  // namespace slots::bake
