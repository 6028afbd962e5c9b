#pragma once

#include <optional>
#include <string_view>

#include "platform/json.hpp"

namespace slots::bake {

enum class LayerKind { Use, Painter, Draw, Picture, Text, Shape, Path };

/// Nothing for an object that is no layer.
std::optional<LayerKind> kindOf(const Json& written);

/// The keys that say where a layer's box lies.
bool isPlacementKey(std::string_view key);
/// The keys of transforms, effects and motions, which every layer may have.
bool isCommonKey(std::string_view key);
/// The keys that only layers of this kind have.
bool isOwnKey(LayerKind kind, std::string_view key);

}  // namespace slots::bake
