#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/json.hpp"

namespace slots::bake {

/// Shared, so that reading a member of a theme or of a data file copies nothing. Never a null pointer.
using Value = std::shared_ptr<const Json>;

inline Value makeValue(Json json) {
    return std::make_shared<const Json>(std::move(json));
}

/// The variables that a place in a recipe can see. Immutable and cheap to copy.
class Scope {
public:
    Scope with(std::string name, Value value) const;
    Scope with(std::string name, Json value) const {
        return with(std::move(name), makeValue(std::move(value)));
    }
    /// These variables, and those of `outer` for the names that they lack.
    Scope over(const Scope& outer) const;

    /// Null when there is no such variable.
    const Value* find(std::string_view name) const;

private:
    struct Link;

    std::shared_ptr<const Link> first_;
};

}  // namespace slots::bake
