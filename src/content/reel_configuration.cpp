/*
 * Reads a machine's reel settings from JSON and answers questions about the sequences in them. The
 * reader fills the sequences first and counts the symbols among them next, because the symbol ids
 * that follow are checked against that count. The count also proves that the symbols come first
 * and in order, which lets `sequence` use an id as an index.
 */
#include "content/reel_configuration.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/json_reader.hpp"

namespace slots {

namespace {

// Keeps the order of first appearance, which a sorted set would lose.
void addOnce(std::vector<std::string>& list, const std::string& item) {
    if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

// `reels.symbolCount` must be set before this call; with its initial 0 no id would pass.
int readSymbol(const JsonReader& value, const ReelConfiguration& reels) {
    const int symbol = value.as<int>();
    if (symbol < 1 || symbol > reels.symbolCount) value.fail("names a symbol that has no sequence");
    return symbol;
}

int countSymbols(const JsonReader& source, const std::vector<SymbolSequence>& sequences) {
    int count = 0;
    for (int place = 1; const SymbolSequence& sequence : sequences) {
        // A name of two characters is taken for a symbol; "03_bw" and "custom" are passed over.
        // `place` counts all entries and `count` only symbols, so 01, 02, 03_bw, 03 fails: at the
        // last one `count` is 3 but `place` is 4.
        if (sequence.name.size() == 2) {
            if (++count != place || sequence.name != symbolName(count)) {
                source.fail("must begin with the symbols, in order and without a gap");
            }
        }
        ++place;
    }
    if (count == 0) source.fail("has no symbol");
    return count;
}

}  // namespace

const SymbolSequence& ReelConfiguration::sequence(int symbol) const {
    if (symbol < 1 || symbol > symbolCount)
        throw std::out_of_range("No sequence for symbol " + symbolName(symbol));
    return tileSequenceData[static_cast<std::size_t>(symbol - 1)];
}

// The pointer leads into `tileSequenceData`, so it must not outlive this configuration or a change
// to that list. Null means that no sequence has the name.
const SymbolSequence* ReelConfiguration::findSequence(std::string_view name) const {
    const auto found = std::ranges::find(tileSequenceData, name, &SymbolSequence::name);
    return found == tileSequenceData.end() ? nullptr : &*found;
}

std::vector<std::string> ReelConfiguration::sheets() const {
    std::vector<std::string> names;
    for (const SymbolSequence& entry : tileSequenceData) addOnce(names, entry.sheet);
    return names;
}

std::vector<std::string> ReelConfiguration::framesOnSheet(std::string_view sheet) const {
    std::vector<std::string> names;
    for (const SymbolSequence& entry : tileSequenceData) {
        if (entry.sheet != sheet) continue;
        for (const std::string& frame : entry.frames) addOnce(names, frame);
    }
    return names;
}

ReelConfiguration ReelConfiguration::forTestSpins() const {
    ReelConfiguration hurried = *this;
    // This replaces the time of one pass, also for stills with time 0; loop counts stay as they
    // are.
    for (SymbolSequence& entry : hurried.tileSequenceData) entry.time = testTime;
    return hurried;
}

std::vector<int> readSymbols(const JsonReader& list, const ReelConfiguration& reels) {
    std::vector<int> symbols;
    for (const JsonReader& item : list.items()) symbols.push_back(readSymbol(item, reels));
    return symbols;
}

ReelConfiguration readReelConfiguration(const JsonReader& reels) {
    reels.allowOnly({"sequences", "wildSymbol", "maximumSymbols", "maximumSymbolsToDisplay", "testTime",
                     "xMargin", "xPosition", "symbolsToBeAlwaysAnimated", "forceStandardAnimationOnSymbols"});
    ReelConfiguration result;
    result.tileSequenceData = readSequences(reels["sequences"], "symbols");
    result.symbolCount = countSymbols(reels["sequences"], result.tileSequenceData);
    result.maximumSymbols = reels.get("maximumSymbols", result.symbolCount);
    // Without the member the value equals `symbolCount` and passes, so the failure is only reached
    // when there is a member to blame.
    if (result.maximumSymbols < result.symbolCount) reels["maximumSymbols"].fail("leaves out a symbol");
    const auto fillers = reels.find("maximumSymbolsToDisplay");
    // The limit is itself a symbol id, so it is held to `symbolCount` and not to `maximumSymbols`:
    // with 9 sequences and a maximum of 11, a limit of 10 is refused.
    result.maximumSymbolsToDisplay = fillers ? readSymbol(*fillers, result) : result.symbolCount;
    if (const auto wild = reels.find("wildSymbol")) result.wildSymbol = readSymbol(*wild, result);
    if (const auto list = reels.find("symbolsToBeAlwaysAnimated")) {
        result.symbolsToBeAlwaysAnimated = readSymbols(*list, result);
    }
    if (const auto list = reels.find("forceStandardAnimationOnSymbols")) {
        result.forceStandardAnimationOnSymbols = readSymbols(*list, result);
    }
    // The defaults from here on are the struct's own initial values, so they are stated in one
    // place.
    result.testTime = Millis(reels.get("testTime", result.testTime.count()));
    result.xMargin = reels.get("xMargin", result.xMargin);
    result.xPosition = reels.get("xPosition", result.xPosition);
    return result;
}

}  // namespace slots
