/*
 * Maps the names that a recipe gives under "painter" to functions, by a linear search for the
 * exact name in a fixed table. A painter missing from the table can't be used, even when its
 * header is included.
 */
#include <fmt/format.h>

#include "bake/painters/painter.hpp"
#include "bake/painters/paytable.hpp"
#include "bake/painters/symbol_grid.hpp"
#include "bake/painters/wheel.hpp"

namespace slots::bake {
namespace {

constexpr std::pair<std::string_view, Painter> PAINTERS[] = {
    {"paytableCards", paintPaytableCards}, {"paytableNotes", paintPaytableNotes},
    {"symbolGrid", paintSymbolGrid},       {"wheelSectors", paintWheelSectors},
    {"wheelStatuses", paintWheelStatuses},
};

}  // namespace

Painter findPainter(std::string_view name) {
    for (const auto& [known, painter] : PAINTERS) {
        if (known == name) return painter;
    }
    throw DataError(fmt::format("unknown painter \"{}\"", name));
}

}  // namespace slots::bake
