/*
 * Sorts the keys of a written layer: which kind of layer an object is, and which keys belong to
 * placement, to all layers or to one kind. The tests are independent of each other, keep no state,
 * and match names exactly, including case.
 */
#include "bake/recipe/layer_keys.hpp"

#include <algorithm>

namespace slots::bake {
namespace {

bool isOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::ranges::find(keys, key) != keys.end();
}

}  // namespace

std::optional<LayerKind> kindOf(const Json& written) {
    using enum LayerKind;
    constexpr std::pair<std::string_view, LayerKind> KINDS[] = {
        {"use", Use},   {"painter", Painter}, {"draw", Draw}, {"picture", Picture},
        {"text", Text}, {"shape", Shape},     {"path", Path}};
    // The order of KINDS decides when several of these keys are present: an object with both
    // "text" and "shape" is a Text layer.
    for (const auto& [key, kind] : KINDS) {
        if (written.find(key)) return kind;
    }
    return std::nullopt;
}

bool isPlacementKey(std::string_view key) {
    return isOneOf(key, {"at", "size", "box", "inset", "move", "view"});
}

bool isCommonKey(std::string_view key) {
    return isOneOf(
        key, {"rotate", "scale", "flip", "pivot", "clip", "alpha", "blend", "tint", "grey", "hue", "bright",
              "bevel", "outline", "glow", "shadow", "blur", "motion", "phase", "strength"});
}

// Use, Painter and Draw fall to the default and own nothing here, not even the key that marks
// them, so a caller has to treat those kinds itself.
bool isOwnKey(LayerKind kind, std::string_view key) {
    switch (kind) {
        case LayerKind::Picture: return isOneOf(key, {"picture", "fill"});
        case LayerKind::Text:
            return isOneOf(key, {"text", "fill", "stroke", "width", "font", "fontSize", "wrap", "align",
                                 "valign", "leading", "squeeze"});
        case LayerKind::Shape:
            return isOneOf(key, {"shape", "fill", "stroke", "width", "dash", "radius", "count", "inner",
                                 "from", "to", "seed", "relief"});
        case LayerKind::Path: return isOneOf(key, {"path", "fill", "stroke", "width", "dash"});
        default: return false;
    }
}

}  // namespace slots::bake
