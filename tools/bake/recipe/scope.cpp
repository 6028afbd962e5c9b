/*
 * Keeps variables as a linked chain that scopes share: adding one puts a new link in front and
 * leaves the old scope as it was. Searching starts at the newest link, so later variables hide
 * earlier ones of the same name.
 */
#include "bake/recipe/scope.hpp"

namespace slots::bake {

/// One variable, or (without a value) a whole scope that is searched before the rest.
struct Scope::Link {
    std::string name;
    Value value;
    Scope inner;
    Scope rest;
};

Scope Scope::with(std::string name, Value value) const {
    Scope result;
    result.first_ = std::make_shared<const Link>(Link{std::move(name), std::move(value), {}, *this});
    return result;
}

Scope Scope::over(const Scope& outer) const {
    Scope result;
    result.first_ = std::make_shared<const Link>(Link{{}, {}, *this, outer});
    return result;
}

const Value* Scope::find(std::string_view name) const {
    for (const Link* link = first_.get(); link; link = link->rest.first_.get()) {
        // A miss in the inner scope goes on to the rest.
        if (!link->value) {
            if (const Value* found = link->inner.find(name)) return found;
        } else if (link->name == name) {
            return &link->value;
        }
    }
    return nullptr;
}

}  // namespace slots::bake
