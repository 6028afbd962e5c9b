/*
 * Wraps text to a width that the caller measures. `breakLines` cuts the text at its own line
 * breaks and gives each piece to `breakParagraph`, which fills a line word by word. `headThatFits`
 * comes in only for a word that is too wide even on a line of its own.
 */
#include "platform/line_breaks.hpp"

#include <algorithm>
#include <array>

namespace slots::platform {
namespace {

/// The kinds of place where a long word may break, the best first.
constexpr std::array<std::string_view, 2> BREAKS_AFTER{"/\\", "-_"};

// In UTF-8 the bytes that continue a letter have the form 10xxxxxx; any other byte starts one.
bool startsALetter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

/// The length of the longest head of `word` that fits, at least one letter. `word` does not fit whole.
std::size_t headThatFits(std::string_view word, int room, const LineWidth& widthOf) {
    const auto fits = [&](std::size_t length) {
        return widthOf(std::string(word.substr(0, length))) <= room;
    };
    for (const std::string_view after : BREAKS_AFTER) {
        // Runs from the back, so the longest head wins within a kind, but a slash beats a later
        // hyphen: with room for six equally wide letters, `ab/cd-ef` breaks after `ab/`, not after
        // `ab/cd-`.
        for (std::size_t length = word.size() - 1; length > 0; --length) {
            if (after.find(word[length - 1]) != std::string_view::npos && fits(length)) return length;
        }
    }
    // The whole first letter is taken even if it is too wide, so the caller's loop moves on and no
    // letter is split.
    std::size_t length = 1;
    while (length < word.size() && !startsALetter(word[length])) ++length;
    for (std::size_t next = length + 1; next < word.size(); ++next) {
        if (!startsALetter(word[next])) continue;
        if (!fits(next)) break;
        length = next;
    }
    return length;
}

/// Spaces stay as they are, except where a line breaks.
void breakParagraph(std::string_view paragraph, int room, const LineWidth& widthOf, std::string& out) {
    std::string line;
    bool hasWord = false;
    for (std::size_t at = 0; at < paragraph.size();) {
        const std::size_t start = std::min(paragraph.find_first_not_of(' ', at), paragraph.size());
        const std::size_t end = std::min(paragraph.find(' ', start), paragraph.size());
        const std::string_view gap = paragraph.substr(at, start - at);
        std::string_view word = paragraph.substr(start, end - start);
        at = end;
        std::string joined = line;
        joined += gap;
        joined += word;
        // Spaces at the end of a paragraph stay on the line even where they pass the room.
        if (word.empty() || widthOf(joined) <= room) {
            line = std::move(joined);
            hasWord = hasWord || !word.empty();
            continue;
        }
        // Drops the gap before the word. A first word that is too wide gets no empty line before
        // it.
        if (hasWord) out += line + '\n';
        while (widthOf(std::string(word)) > room) {
            const std::size_t head = headThatFits(word, room, widthOf);
            if (head == word.size()) break;  // a single letter
            out += word.substr(0, head);
            out += '\n';
            word.remove_prefix(head);
        }
        line = word;
        hasWord = true;
    }
    out += line;
}

}  // namespace

std::string breakLines(std::string_view text, int room, const LineWidth& widthOf) {
    // With no room to fill, the text comes back unchanged instead of cut into single letters.
    if (room <= 0) return std::string(text);
    std::string out;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        breakParagraph(text.substr(start, end - start), room, widthOf, out);
        // A "\n" at the very end leads to one more round with an empty paragraph, so "a\n" stays
        // "a\n".
        if (end == text.size()) return out;
        out += '\n';
        start = end + 1;
    }
}

}  // namespace slots::platform
