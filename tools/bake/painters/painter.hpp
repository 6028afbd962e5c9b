#pragma once

#include <string_view>

#include "base/geometry.hpp"
#include "content/machine_catalogue.hpp"
#include "platform/json_reader.hpp"

namespace slots::bake {

struct PainterCall {
    /// The "with" of the layer that names the painter.
    const JsonReader& arguments;
    /// Of that layer's box.
    Size size;
    /// Also gives the data folder, for the loaders of `content`.
    const MachineCatalogue& machines;
};

/// Turns facts of the game into layers, written as in a recipe. It runs on every bake and on any thread; its
/// sheet is redrawn when its result changes.
using Painter = Json (*)(const PainterCall& call);

/// Throws a `DataError` when there is none of that name.
Painter findPainter(std::string_view name);

}  // namespace slots::bake
