/*
 * Completes a theme as written, so that recipes find its defaults filled in, and lists the frames
 * of a machine's symbols. readTheme checks the keys, adds the id and completes the palette for
 * every theme; the title and the symbols are completed only when a machine is given. symbolFrames
 * works from the machine's sequences alone and needs no theme.
 */
#include "bake/recipe/theme.hpp"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "bake/draw/paint.hpp"
#include "bake/draw/values.hpp"

namespace slots::bake {
namespace {

constexpr std::pair<std::string_view, std::string_view> LETTER_COLOURS[] = {
    {"A", "red"}, {"K", "orange"}, {"Q", "purple"}, {"J", "blue"}, {"10", "green"}, {"9", "teal"}};

void setDefault(Json& record, std::string_view key, Json value) {
    if (!record.find(key)) record.set(key, std::move(value));
}

// A plain text is the short form: "K" becomes a letter and gets the colour orange, while any text
// that is not in LETTER_COLOURS becomes a picture. The long form is kept and gets a colour only if
// its letter is in that table and it has none.
Json readSymbol(const JsonReader& entry) {
    Json symbol;
    if (const auto* name = entry.json().getIf<std::string>()) {
        const bool isLetter =
            std::ranges::any_of(LETTER_COLOURS, [&](const auto& card) { return card.first == *name; });
        symbol.set(isLetter ? "letter" : "picture", *name);
    } else {
        entry.allowOnly({"picture", "letter", "color", "plate", "tag", "tagColor", "glow", "motion", "zoom"});
        symbol = entry.json();
    }
    if (!symbol.find("picture") && !symbol.find("letter")) entry.fail("needs a picture or a letter");
    for (const auto& [letter, colour] : LETTER_COLOURS) {
        if (textOf(symbol, "letter", "") == letter) setDefault(symbol, "color", colour);
    }
    return symbol;
}

Json readPalette(const JsonReader& entry) {
    entry.allowOnly({"main", "dark", "accent", "trim", "reels"});
    Json palette = entry.json();
    // The argument is evaluated before setDefault looks, so "main" is read even when the palette
    // writes its own "dark".
    setDefault(palette, "dark", hexOf(mix(toColor(entry["main"].json()), Color::black(), 0.65)));
    setDefault(palette, "accent", "yellow");
    setDefault(palette, "trim", "gold");
    setDefault(palette, "reels", "#fffaeb");
    return palette;
}

}  // namespace

Json readTheme(const JsonReader& file, const std::string& name, const MachineParams* machine) {
    file.allowOnly({"title", "hero", "mood", "palette", "backdrop", "symbols", "extra", "note"});
    file["backdrop"].allowOnly(
        {"scenery", "sky", "ground", "far", "light", "air", "seed", "left", "right", "draw"});
    Json theme = file.json();
    theme.set("id", name);
    theme.set("palette", readPalette(file["palette"]));
    // Without a machine the number of symbols is unknown, so they stay as written.
    if (!machine) return theme;

    setDefault(theme, "title", machine->logicalName);
    Json::Array symbols;
    // Symbol ids start at 1, but the list that replaces the written object starts at 0: symbol 1
    // is its first item.
    for (int id = 1; id <= machine->reels.symbolCount; ++id) {
        symbols.push_back(readSymbol(file["symbols"][std::to_string(id)]));
    }
    theme.set("hero", file["hero"].json());
    return theme.set("symbols", std::move(symbols));
}

Json symbolFrames(const MachineParams& machine, const std::string& sheet) {
    Json::Array frames;
    std::set<std::string> named;
    for (const SymbolSequence& sequence : machine.reels.tileSequenceData) {
        if (sequence.sheet != sheet) continue;
        std::vector<std::string> names;
        // `named` spans all sequences of the sheet, so a shared frame belongs to the first
        // sequence that lists it, and "t" below counts only the frames that are left.
        std::ranges::copy_if(sequence.frames, std::back_inserter(names),
                             [&](const std::string& name) { return named.insert(name).second; });
        // The sequence "07" is a symbol itself; "07_bw" and "custom" are forms of the one that their frames
        // name.
        const bool isNumbered = std::atoi(sequence.name.c_str()) > 0;
        // Cuts the two digits and the underscore: "07_bw" gives "bw". The min keeps the short "07"
        // within its length and gives an empty variant, while "custom" stays whole.
        const std::string variant =
            sequence.name.substr(isNumbered ? std::min<std::size_t>(3, sequence.name.size()) : 0);
        for (std::size_t index = 0; index < names.size(); ++index) {
            frames.emplace_back(Json::Object{{"name", names[index]},
                                             {"symbol", std::atoi(names[index].c_str())},
                                             {"variant", variant},
                                             {"t", double(index) / double(names.size())}});
        }
    }
    return frames;
}

}  // namespace slots::bake
