/*
 * Turns a JSON object of sequences into a list of animations, expanding the short notation of keys
 * and frames on the way. `readSequences` splits a key into its symbols and a suffix, refuses
 * repeated names and passes each name with its stem to `readSequence`. That one takes the frames
 * from a `FrameList`, which cuts the text into words and expands groups and repeats by recursion.
 */
#include "content/symbol_sequence.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "platform/json_reader.hpp"

namespace slots {

namespace {

using Frames = std::vector<std::string>;

constexpr int LARGEST_NUMBER = 999;

std::optional<int> toNumber(std::string_view text) {
    int number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // The whole text must be the number, so "7a" gives nothing, while "07" gives 7. An empty text
    // or an overflow sets `error`.
    if (error != std::errc() || end != last || number < 1 || number > LARGEST_NUMBER) return std::nullopt;
    return number;
}

/// Expands the frame notation that `readSequences` describes.
class FrameList {
public:
    FrameList(JsonReader source, std::string stem) : source_(std::move(source)), stem_(std::move(stem)) {}

    Frames expand() const {
        Frames frames = expandWords(source_.as<std::string>());
        // An empty text or a bare [] gets here without frames, but a sequence needs a first one to
        // show at rest.
        if (frames.empty()) source_.fail("names no frame");
        return frames;
    }

private:
    Frames expandWords(std::string_view text) const {
        Frames frames;
        while (!text.empty()) {
            // A word runs to the next space, but a group only to the first space after its closing
            // bracket, so [2-5 4]*3 stays whole. The first closing bracket counts, so a group
            // cannot hold another. If none closes, the rest becomes one word and is refused as a
            // number.
            const std::size_t end = text.find(' ', text.front() == '[' ? text.find(']') : 0);
            const Frames more = expandWord(text.substr(0, end));
            frames.insert(frames.end(), more.begin(), more.end());
            text = end == std::string_view::npos ? "" : text.substr(end + 1);
        }
        return frames;
    }

    Frames expandWord(std::string_view word) const {
        // A leading space, two in a row, or a star with nothing before it gives an empty word. One
        // space at the end does not, because the loop in `expandWords` stops first.
        if (word.empty()) source_.fail("has an empty word");
        // Brackets must come off before a star is looked for: in [2 4*3] the star belongs to the
        // 4, and a split there would cut the group apart. [2 4]*3 does not end in a bracket, so it
        // goes on to the star.
        if (word.front() == '[' && word.back() == ']') return expandWords(word.substr(1, word.size() - 2));
        // The last star is the outermost: 4*3*2 expands 4*3 and repeats it twice, which makes six
        // frames.
        if (const std::size_t star = word.rfind('*'); star != std::string_view::npos) {
            const Frames once = expandWord(word.substr(0, star));
            Frames frames;
            for (int left = number(word.substr(star + 1)); left > 0; --left) {
                frames.insert(frames.end(), once.begin(), once.end());
            }
            return frames;
        }
        if (word.front() == '+') return {stem_ + std::string(word.substr(1))};
        if (std::isalpha(static_cast<unsigned char>(word.front())) != 0) return {std::string(word)};
        return expandRun(word);
    }

    Frames expandRun(std::string_view run) const {
        const std::size_t dash = run.find('-');
        const int first = number(run.substr(0, dash));
        const int last = dash == std::string_view::npos ? first : number(run.substr(dash + 1));
        // A leading 0 on the first number gives the whole run two digits. With the stem 05, 01-03
        // gives 05_01, 05_02 and 05_03, but 1-3 gives 05, 05_2 and 05_3.
        const int digits = run.front() == '0' ? 2 : 1;
        const int step = first <= last ? 1 : -1;
        Frames frames;
        // Stopping one step past `last` includes both ends in either direction: 3-1 gives 3, 2, 1,
        // and a single number runs once.
        for (int frame = first; frame != last + step; frame += step) {
            frames.push_back(frame == 1 && digits == 1 ? stem_
                                                       : fmt::format("{}_{:0{}}", stem_, frame, digits));
        }
        return frames;
    }

    int number(std::string_view text) const {
        const std::optional<int> result = toNumber(text);
        if (!result) source_.fail(fmt::format("\"{}\" is no number from 1 to {}", text, LARGEST_NUMBER));
        return *result;
    }

    JsonReader source_;
    std::string stem_;
};

SymbolSequence readSequence(const JsonReader& entry, std::string name, std::string stem,
                            const std::string& sheet) {
    using enum SymbolSequence::Direction;
    entry.allowOnly({"frames", "stem", "sheet", "time", "loopCount", "bounce"});
    SymbolSequence sequence{.name = std::move(name),
                            .sheet = entry.get("sheet", sheet),
                            .frames = FrameList(entry["frames"], entry.get("stem", std::move(stem))).expand(),
                            .time = Millis(entry.get("time", 0)),
                            .loopCount = entry.get("loopCount", 1),
                            .loopDirection = entry.get("bounce", false) ? Bounce : Forward};
    if (sequence.time < 0ms || sequence.loopCount < 0) entry.fail("has a negative time or loop count");
    return sequence;
}

}  // namespace

std::string symbolName(int symbol) {
    return fmt::format("{:02}", symbol);
}

std::vector<SymbolSequence> readSequences(const JsonReader& sequences, const std::string& sheet) {
    std::vector<SymbolSequence> result;
    const auto add = [&](const JsonReader& entry, const std::string& name, const std::string& stem) {
        // Ranges count as well: after 01-04 a key 03 fails, since the range has already made that
        // name.
        if (std::ranges::count(result, name, &SymbolSequence::name) > 0)
            entry.fail("repeats the name " + name);
        result.push_back(readSequence(entry, name, stem, sheet));
    };
    for (const JsonReader& entry : sequences.members()) {
        const std::string& key = entry.key();
        // Two characters that form a number from 1 mark a key of symbols. Another key, such as
        // "custom", is both name and stem.
        const std::optional<int> first = toNumber(key.substr(0, 2));
        if (!first) {
            add(entry, key, key);
            continue;
        }
        // For "01-09_solid", `first` is 1, `symbols` is "01-09" and `last` is 9. The entry is then
        // read nine times, as 01_solid to 09_solid; the suffix joins the name only, so the stems
        // are 01 to 09.
        const std::string symbols = key.substr(0, key.find('_'));
        const std::size_t dash = symbols.find('-');
        const std::optional<int> last =
            toNumber(dash == std::string::npos ? symbols : symbols.substr(dash + 1));
        if (!last || *last < *first) entry.fail("is no range of symbols");
        for (int symbol = *first; symbol <= *last; ++symbol) {
            add(entry, symbolName(symbol) + key.substr(symbols.size()), symbolName(symbol));
        }
    }
    return result;
}

}  // namespace slots
