/*
 * Writes the explanations in a video machine's paytable from the machine's own parameters, so that
 * most numbers in the text follow the rules. `paytableNotes` passes one list through a helper for
 * each subject, and the order of those calls is the order of the notes. Helpers for optional
 * features add nothing when the machine lacks them. `alternatives` and `scatterTable` turn lists
 * and tables of numbers into phrases for the others.
 */
#include "content/video_paytable_notes.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "rules/video/boat_feature.hpp"
#include "rules/video/dragon_feature.hpp"

namespace slots {
namespace {

using Topic = PaytableNote::Topic;
using Notes = std::vector<PaytableNote>;
using video::VideoMachineParams;

/// "3, 4 or 5"
std::string alternatives(const std::vector<int>& numbers, std::string_view prefix = "") {
    std::string text;
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        // The word "or" goes before the last number only. A single number stands alone, and with
        // the prefix "x" the numbers 2 and 3 give "x2 or x3".
        if (index > 0) text += index + 1 == numbers.size() ? " or " : ", ";
        text += fmt::format("{}{}", prefix, numbers[index]);
    }
    return text;
}

/// "3, 4 or 5 scatters win 10, 15 or 25", or nothing for an empty table.
std::string scatterTable(const video::ByCount& table, std::string_view verb) {
    std::vector<int> counts;
    std::vector<int> amounts;
    for (int count = 1; count <= REELS; ++count) {
        // Counts that win nothing are left out of both lists, which keeps them in step: the nth
        // amount belongs to the nth count.
        if (video::forCount(table, count) == 0) continue;
        counts.push_back(count);
        amounts.push_back(video::forCount(table, count));
    }
    if (counts.empty()) return {};
    // Equal amounts are named once: 0, 0, 10, 10, 10 reads "3, 4 or 5 scatters win 10". The return
    // above must come first, because an empty list has no minimum.
    if (std::ranges::min(amounts) == std::ranges::max(amounts)) amounts.resize(1);
    return fmt::format("{} scatters {} {}", alternatives(counts), verb, alternatives(amounts));
}

/// Without those that come only by substitution.
std::vector<int> drawnOf(video::SymbolSet symbols, const VideoMachineParams& machine) {
    std::vector<int> drawn = symbols.list();
    std::erase_if(drawn, [&](int symbol) { return symbol > std::ssize(machine.symbolProbabilities); });
    return drawn;
}

void addWilds(const VideoMachineParams& machine, Notes& notes) {
    const video::PayTable& table = machine.payTable;
    // Symbols that are wild in free spins alone do not bring a wild note; `addFreeSpins` speaks of
    // them where they are the scatters.
    if (table.wilds.empty()) return;
    std::vector<int> ownMultipliers;
    std::vector<int> refusing;
    for (const video::PayEntry& entry : table.entries) {
        if (entry.wildMultiplier) ownMultipliers.push_back(*entry.wildMultiplier);
        // Wilds are left out, those of free spins included, so that the "NO WILDS" note names
        // ordinary symbols and not the wilds themselves.
        if (!entry.canBeReplacedByWild && !(table.wilds | table.freeSpinWilds).contains(entry.number))
            refusing.push_back(entry.number);
    }

    // The first text needs the two sets to be exactly equal.
    std::string text = table.wilds == table.scatters ? "Is wild as well as the scatter."
                                                     : "Stands in for other symbols, but not for scatters.";
    // Multipliers on the entries take precedence, and the machine's own is then not mentioned.
    // Without them, a machine multiplier of 2 that is off in free spins gives "A win it stands in
    // for pays x2, except in free spins."
    if (!ownMultipliers.empty()) {
        text += fmt::format(" The win is multiplied by the best wild in it: {}.",
                            alternatives(ownMultipliers, "x"));
    } else if (machine.wildMultiplier > 1) {
        text += fmt::format(" A win it stands in for pays x{}{}.", machine.wildMultiplier,
                            table.wildMultipliesOnFreeSpins ? "" : ", except in free spins");
    }
    if (table.runsNeedOwnSymbol) text += " Wilds alone do not pay.";
    notes.push_back({Topic::Wild, "WILD", drawnOf(table.wilds, machine), text});
    // This is a second note under the same topic, because its symbols are others than the wilds
    // shown above.
    if (!refusing.empty())
        notes.push_back({Topic::Wild, "NO WILDS", refusing, "No wild stands in for these."});
}

void addScatters(const VideoMachineParams& machine, Notes& notes) {
    const std::vector<int> symbols = drawnOf(machine.payTable.scatters, machine);
    // The wording goes by the symbols that can be drawn, so a second scatter that comes only by
    // substitution does not turn it into the plural.
    std::string text =
        symbols.size() > 1 ? "They count together, anywhere on the reels." : "Counts anywhere on the reels.";
    // Scatter pays of 0, 0, 2, 10, 50 read "3, 4 or 5 scatters pay 2, 10 or 50 times the total
    // bet." Without any pays the phrase is empty and the sentence is left out.
    if (const std::string pays = scatterTable(machine.payTable.scatterPays, "pay"); !pays.empty())
        text += fmt::format(" {} times the total bet.", pays);
    notes.push_back({Topic::Scatter, "SCATTER", symbols, text});
}

void addFreeSpins(const VideoMachineParams& machine, Notes& notes) {
    const video::PayTable& table = machine.payTable;
    const std::string award = scatterTable(machine.freeSpinsOnScatter, "win");
    // A dragon machine gets its "FREE SPINS" note from `addDragon`, in terms of lives; without
    // this check it could have two.
    if (award.empty() || machine.dragon) return;

    std::string text = award + " free spins";
    // Both branches end the sentence. Ten spins on 3, 4 or 5 scatters at a multiplier of 3 read
    // "3, 4 or 5 scatters win 10 free spins with all wins x3."
    text +=
        machine.freeSpinMultiplier > 1 ? fmt::format(" with all wins x{}.", machine.freeSpinMultiplier) : ".";
    // A separate table for scatters during free spins is spelled out; without one the text says
    // only that the spins can be won again.
    if (const auto& during = machine.freeSpinsOnScatterDuringFreeSpins)
        text += fmt::format(" During them {} more.", scatterTable(*during, "win"));
    else
        text += " They can be won again.";
    // Two settings lead to the same sentence: a free-spin substitution that shows a wild, or a set
    // of free-spin wilds equal to the scatters.
    const bool turnWild = std::ranges::any_of(machine.freeSpinSubstitutions, [&](const auto& change) {
        return table.wilds.contains(change.shown);
    });
    if (turnWild || table.freeSpinWilds == table.scatters) text += " In free spins scatters are wild too.";
    notes.push_back({Topic::FreeSpins, "FREE SPINS", drawnOf(table.scatters, machine), text});
}

// The caller must have checked `machine.dragon`, since it is dereferenced here without a test.
void addDragon(const VideoMachineParams& machine, Notes& notes) {
    using video::DragonFeature;
    notes.push_back(
        {Topic::FreeSpins, "FREE SPINS", machine.payTable.scatters.list(),
         fmt::format("{} lives, up to {} in all. Free spins go on while the dragon has a life, and "
                     "end within {} spins of its last.",
                     scatterTable(machine.dragon->livesOnScatter, "give the dragon"),
                     DragonFeature::MAX_LIVES, DragonFeature::LONGEST_ABSENCE)});
    // The front and back of `WHEEL_NUMBERS` are quoted as the lowest and highest win, so the text
    // needs that list in rising order. The "1 or 2 more lives" is plain text and has to be kept in
    // step with the wheel by hand.
    notes.push_back(
        {Topic::Feature,
         "WHEEL OF NUMBERS",
         {},
         fmt::format("In free spins a mark in the middle of reel {} starts the wheel: win {} to {} "
                     "times the total bet, or 1 or 2 more lives.",
                     DragonFeature::MARKED_REEL, DragonFeature::WHEEL_NUMBERS.front(),
                     DragonFeature::WHEEL_NUMBERS.back())});
}

void addBoats(Notes& notes) {
    using Boats = video::BoatFeature;
    // The number of spins comes from `BoatFeature`, but reels 1 and 5 are written into the text,
    // so a change of reels must be made here as well.
    notes.push_back(
        {Topic::FreeSpins,
         "FREE SPINS",
         {Boats::LAUNCHER, Boats::HARBOUR},
         fmt::format("These two, on reels 1 and 5, win {} free spins and launch a boat. They can be "
                     "won again.",
                     Boats::FREE_SPINS_PER_PAIR)});
    notes.push_back({Topic::Feature,
                     "WILD BOATS",
                     {Boats::LAUNCHER},
                     "In free spins every ship is wild and launches a boat. Boats sail one reel to the right "
                     "on each spin and are wild."});
    notes.push_back({Topic::Feature,
                     "DANGER",
                     {Boats::MONSTER},
                     "Takes the scatter's place in free spins, and sinks a boat that it lands on."});
    // The range is quoted from the feature's own constants, so it follows a change to them.
    notes.push_back({Topic::Feature,
                     "CHESTS",
                     {Boats::CHEST},
                     fmt::format("While a boat is afloat every chest pays {} to {} times the total bet.",
                                 Boats::LOWEST_CHEST_MULTIPLIER, Boats::HIGHEST_CHEST_MULTIPLIER)});
}

void addFeature(const VideoMachineParams& machine, Notes& notes) {
    // The checks in this function are independent and not a chain, so a machine with several
    // features gets the notes of each.
    if (machine.book)
        notes.push_back(
            {Topic::Feature,
             "EXPANDING SYMBOL",
             {},
             "One symbol is chosen for the free spins. When enough of it lands to win, it fills its "
             "reels and pays on every line played, even across gaps."});
    // The multipliers appear in the order of the configuration: 2, 3, 5 reads "x2, x3 or x5".
    if (const auto& config = machine.randomFreeSpinMultiplierConfig)
        notes.push_back({Topic::Feature,
                         "RANDOM MULTIPLIER",
                         {},
                         fmt::format("Every free spin draws its own multiplier: {}.",
                                     alternatives(config->multipliers, "x"))});
    if (machine.dragon) addDragon(machine, notes);
    if (machine.boats) addBoats(notes);
}

}  // namespace

std::vector<PaytableNote> paytableNotes(const VideoMachineParams& machine) {
    Notes notes;
    addWilds(machine, notes);
    addScatters(machine, notes);
    addFreeSpins(machine, notes);
    addFeature(machine, notes);
    // The jackpot and line notes are added without a condition, so even a machine with no wilds or
    // features gets them, after all the others.
    notes.push_back(
        {Topic::Jackpot, "JACKPOT", {machine.payTable.jackpotSymbol}, "Five on line 1 win the jackpot."});
    // The number of lines goes into the title, so a machine with at most 20 lines shows "20
    // LINES"; the empty list means that no symbol goes with the note.
    notes.push_back(
        {Topic::Lines,
         fmt::format("{} LINES", machine.maxAmountOfLines),
         {},
         "Lines pay from reel 1 to the right, in bets per line. Only the best win on a line pays."});
    return notes;
}

}  // namespace slots
