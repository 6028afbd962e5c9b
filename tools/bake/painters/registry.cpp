#include <fmt/format.h>

#include "bake/painters/painter.hpp"
#include "bake/painters/symbol_grid.hpp"

namespace slots::bake {
namespace {

constexpr std::pair<std::string_view, Painter> PAINTERS[] = {
    {"symbolGrid", paintSymbolGrid},
};

}  // namespace

Painter findPainter(std::string_view name) {
    for (const auto& [known, painter] : PAINTERS) {
        if (known == name) return painter;
    }
    throw DataError(fmt::format("unknown painter \"{}\"", name));
}

}  // namespace slots::bake
