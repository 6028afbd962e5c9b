/*
 * Turns the content's symbol sequences into stage sequences in the same order, fetching each sheet
 * once however many sequences use it.
 */
#include "scenes/machine/common/sprite_sequences.hpp"

#include <map>

#include "widgets/screen.hpp"

namespace slots {

stage::Sequences loadSequences(const Screen& screen, const Pack& pack,
                               const std::vector<SymbolSequence>& sequences) {
    std::map<std::string, stage::ImageSheet> sheets;
    auto loaded = std::make_shared<std::vector<stage::Sequence>>();
    for (const SymbolSequence& sequence : sequences) {
        // The first sight of a name inserts an empty sheet, which is then filled; later ones find
        // it ready. Three sequences on two sheets thus fetch two.
        const auto [sheet, isNew] = sheets.try_emplace(sequence.sheet);
        if (isNew) sheet->second = screen.getImageSheet(pack, sequence.sheet);
        const bool bounces = sequence.loopDirection == SymbolSequence::Direction::Bounce;
        loaded->push_back({sequence.name, sheet->second.frames(sequence.frames), sequence.time,
                           sequence.loopCount,
                           bounces ? stage::LoopDirection::bounce : stage::LoopDirection::forward});
    }
    return loaded;
}

}  // namespace slots
