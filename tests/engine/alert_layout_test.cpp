/*
 * Tests text wrapping and alert layout as plain computations, with no engine or window. Each takes
 * a function that measures text: wrapping gets one with round numbers so that breaks can be worked
 * out by hand, while layout gets the engine's own estimate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/alert_layout.h"
#include "tests/engine/alert_checks.h"

using engine::AlertLayout;
using Lines = std::vector<std::string>;

namespace {

// Ten units a character (not a byte), so a line's width is plain to see.
double tenACharacter(const std::string& s) {
    // UTF-8 continuation bytes have 10 as their top two bits and add nothing, so the two bytes C3
    // A9 measure 10, not 20.
    double width = 0;
    for (char c : s) width += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0 : 10;
    return width;
}

}  // namespace

TEST(WrapText, BreaksAtSpacesAndBreaksWordsLongerThanALine) {
    struct Case {
        std::string text;
        double width;
        Lines lines;
    };
    // At width 75, "aaa bbb" measures 70 and fits, but adding " ccc" makes 110, so a new line
    // starts. At 45 a long word is cut after four characters, 40 wide, and its last piece is not
    // joined by the next word: "ij cd" would measure 50.
    const Case cases[] = {
        {"", 100, {}},
        {"Exit", 100, {"Exit"}},
        {"aaa bbb ccc", 75, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 70, {"aaa bbb", "ccc"}},  // exactly as wide as the line
        {"aaa bbb ccc", 69, {"aaa", "bbb", "ccc"}},
        {"abcdefghij", 45, {"abcd", "efgh", "ij"}},
        {"ab abcdefghij cd", 45, {"ab", "abcd", "efgh", "ij", "cd"}},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 25, {"\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
        {"abc", 5, {"a", "b", "c"}},  // a character wider than the line stands alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\" in " + std::to_string(c.width));
        EXPECT_EQ(engine::wrapText(c.text, c.width, tenACharacter), c.lines);
    }
}

TEST(AlertLayout, EveryPartFitsItsBoxAndTheBoxTheScreen) {
    const std::string word = "Supercalifragilisticexpialidociousness";
    std::string essay;
    // Six characters 600 times makes 3600, more than the box can show.
    for (int i = 0; i < 600; ++i) essay += "words ";
    struct Case {
        const char* what;
        std::string title, text;
        std::vector<std::string> buttons;
        bool stacked, allShown;
    };
    const Case cases[] = {
        {"a question", "EXIT", "ARE YOU SURE?", {"NO", "YES"}, false, true},
        {"a long title", "A title far too long for one line of the alert's box", "", {"OK"}, false, true},
        {"one long word", word + word, word, {"OK"}, false, true},
        {"long labels", "Choose", "", {"Keep this picture", "Throw it away", "Ask me later"}, true, true},
        {"a label wider than the box", "", "", {"OK", word + word + word}, true, true},
        {"no words", "", "", {"OK"}, false, true},
        {"more text than the screen holds", "Essay", essay, {"OK", "Cancel"}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto layout = engine::layoutAlert(c.title, c.text, c.buttons, engine::estimatedTextWidth);
        // Runs for the essay too: text that is cut short must still keep to the box and clear of
        // the buttons.
        engine_testing::expectFits(layout, c.buttons.size());
        EXPECT_EQ(layout.stacked, c.stacked);
        // Words may be dropped only in the case marked as too long; elsewhere a lost character
        // fails here.
        if (c.allShown) {
            EXPECT_EQ(engine_testing::charactersShown(layout, AlertLayout::Part::Title),
                      engine_testing::withoutSpaces(c.title));
            EXPECT_EQ(engine_testing::charactersShown(layout, AlertLayout::Part::Text),
                      engine_testing::withoutSpaces(c.text));
        }
        // A lower limit rather than an exact height, so a button may be taller than this.
        for (std::size_t i = 0; i < c.buttons.size(); ++i)
            EXPECT_GE(layout.buttons[i].height(), AlertLayout::kButtonHeight);
    }
}
