/*
 * Feeds texts and widths to breakLines() and compares the lines, with letters() as the measure so
 * that widths can be counted by hand.
 */
#include "platform/line_breaks.hpp"

#include <gtest/gtest.h>

namespace slots::platform {
namespace {

/// Every letter one unit wide.
int letters(const std::string& line) {
    // Bytes of the form 10xxxxxx continue a UTF-8 letter and are skipped, so the two bytes of Ä
    // count as one.
    return static_cast<int>(std::ranges::count_if(line, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

TEST(LineBreaks, BreakLongWordsAtSlashesThenHyphensAndOnlyThenBetweenLetters) {
    struct Case {
        std::string_view text;
        int room;
        std::string_view lines;
    };
    for (const Case& kind : {
             // In "ab/cd-ef" with room for 6, "ab/cd-" would fit, yet the slash wins over the
             // hyphen. Spaces at a break vanish, while a line that fits keeps its own. With no
             // room at all, a line still takes one letter.
             Case{"one two three four", 9, "one two\nthree\nfour"},
             Case{"Open it:\n/home/player/.local/share/slots/mail/message-1.eml", 20,
                  "Open it:\n/home/player/.local/\nshare/slots/mail/\nmessage-1.eml"},
             Case{"Saved to C:\\Users\\player\\message-1.eml", 18,
                  "Saved to\nC:\\Users\\player\\\nmessage-1.eml"},
             Case{"ab/cd-ef", 6, "ab/\ncd-ef"},
             Case{"state-of-the-art-machines", 10, "state-of-\nthe-art-\nmachines"},
             Case{"a abcdefghij b", 4, "a\nabcd\nefgh\nij b"},
             Case{"ÄÖÜäöü", 4, "ÄÖÜä\nöü"},
             Case{"a\n\nb  c", 1, "a\n\nb\nc"},
             Case{"1. Anna  250  ", 20, "1. Anna  250  "},
             Case{"x", 0, "x"},
         }) {
        SCOPED_TRACE(kind.text);
        EXPECT_EQ(breakLines(kind.text, kind.room, letters), kind.lines);
    }
}

}  // namespace
}  // namespace slots::platform
