#pragma once

#include "bake/draw/image.hpp"
#include "platform/json.hpp"

namespace slots::bake {

/// Whether the layer must be drawn apart, for `compositeWithEffects`.
bool hasEffects(const Json& layer);

/// Applies the layer's colour changes, bevel, outline, glow, shadow, blur, alpha and blend to its pixels and
/// lays them over the target of `cr`, pixel on pixel. `scale` is pixels per unit.
void compositeWithEffects(cairo_t* cr, const Image& pixels, const Json& layer, double scale);

}  // namespace slots::bake
