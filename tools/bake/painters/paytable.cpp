/*
 * Builds the layers of a machine's paytable pages. Both painters gather their cells as plain
 * objects that use the template "each", and `inGrid` then gives every cell its box in the units of
 * the painter layer. The expander treats the result as if it stood in the recipe, so the template
 * gets the members as its parameters.
 */
#include "bake/painters/paytable.hpp"

#include <algorithm>

#include "base/format_num.hpp"
#include "content/video_paytable_cards.hpp"
#include "content/video_paytable_notes.hpp"

namespace slots::bake {
namespace {

const video::VideoMachineParams& machineOf(const PainterCall& call) {
    return call.machines.get(call.arguments.get<std::string>("machine")).spin;
}

Json::Array listOf(const std::vector<int>& symbols) {
    return {symbols.begin(), symbols.end()};
}

/// Lays the template "each" out row by row over the whole box, with a short last row in the middle.
Json inGrid(const PainterCall& call, const std::vector<Json::Object>& cells, int columns) {
    const int count = static_cast<int>(cells.size());
    const int rows = (count + columns - 1) / columns;
    const Size cell{call.size.width / columns, call.size.height / rows};
    Json::Array layers;
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        // Free places in the last row, halved; a full row gives zero or less and so no indent.
        // Seven cells in three columns leave two places free in the last row, which starts one
        // cell in.
        const double indent = std::max(0, (row + 1) * columns - count) / 2.0;
        layers.emplace_back(Json::Object{{"box", Json::Array{(index % columns + indent) * cell.width,
                                                             row * cell.height, cell.width, cell.height}},
                                         {"draw", cells[index]}});
    }
    return layers;
}

}  // namespace

Json paintPaytableCards(const PainterCall& call) {
    constexpr int CARD_ROWS = 3;
    std::vector<Json::Object> cells;
    for (const PaytableCard& card : paytableCards(machineOf(call))) {
        Json::Array pays;
        for (const auto& [count, amount] : card.pays)
            pays.emplace_back(Json::Array{count, formatNum(amount)});
        cells.push_back({{"use", call.arguments.get<std::string>("each")},
                         {"symbols", listOf(card.symbols)},
                         {"isScatter", card.isScatter},
                         {"pays", pays}});
    }
    // Rounded up, which keeps the grid to three rows at most: ten cards take four columns.
    return inGrid(call, cells, (static_cast<int>(cells.size()) + CARD_ROWS - 1) / CARD_ROWS);
}

Json paintPaytableNotes(const PainterCall& call) {
    using Topic = PaytableNote::Topic;
    constexpr std::size_t MOST_IN_ONE_COLUMN = 3;
    const std::string page = call.arguments.get<std::string>("page");
    std::vector<Json::Object> cells;
    for (const PaytableNote& note : paytableNotes(machineOf(call))) {
        // A jackpot note goes on "lines and jackpot" alone. Of the others, a lines note goes on
        // the pages other than "features", and the rest go only there.
        const bool belongs = note.topic == Topic::Jackpot
                                 ? page == "lines and jackpot"
                                 : (note.topic == Topic::Lines) != (page == "features");
        if (!belongs) continue;
        cells.push_back({{"use", call.arguments.get<std::string>("each")},
                         {"heading", note.heading},
                         {"symbols", listOf(note.symbols)},
                         {"words", note.text}});
    }
    // As many columns as notes, so they stand in one row.
    if (page != "features") return inGrid(call, cells, static_cast<int>(cells.size()));
    // Five notes take two columns and three rows, with the fifth in the middle.
    return inGrid(call, cells, cells.size() > MOST_IN_ONE_COLUMN ? 2 : 1);
}

}  // namespace slots::bake
