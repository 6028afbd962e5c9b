#pragma once

#include <any>
#include <string>
#include <string_view>
#include <utility>

#include "base/time.hpp"

namespace slots::stage {

struct NoParams {};

/// A scene's name with the parameters for one entry.
struct Destination {
    std::string name;
    std::any params;
};

/// The name of a scene or overlay, tied to the type of its parameters.
template <class Params = NoParams>
struct Route {
    std::string_view name;

    Destination with(Params params) const { return {std::string(name), std::move(params)}; }
};

enum class Effect { none, fade, fromTop, fromBottom, slideDown, slideUp };

struct Transition {
    Effect effect = Effect::none;
    Millis time{};
};

struct OverlayOptions {
    Effect effect = Effect::none;
    Millis time{};
    bool isModal = false;  ///< touches outside the overlay do not reach the scene below
};

}  // namespace slots::stage
