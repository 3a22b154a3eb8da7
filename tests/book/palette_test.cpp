/*
 * Taps crayons on letter pages and checks what follows: the brush's colour, which marks show, and
 * which keys of the book state's transition registry were written. A mark is judged by its alpha.
 * Where several transitions share a key, the difference between two stored handles tells how many
 * were made in between, so these checks rely on handles being numbered in the order they are made.
 * The key table is also walked by itself for pages 3 to 31, without entering a page.
 */
#include <set>

#include "pages/mark_transition_table.h"
#include "tests/book/colouring_fixture.h"

namespace {

std::string markOf(int k) { return std::string(book::crayonRow(k).mark); }

// The prefix "newTransition_" has 14 characters, so "newTransition_459" gives 459. A shorter key,
// or one without digits after the prefix, throws.
int numberOf(std::string_view key) { return std::stoi(std::string(key.substr(14))); }

}  // namespace

class PaletteTest : public ColouringFixture {
protected:
    // The crayons whose mark shows.
    std::vector<int> shownMarks(int n) {
        std::vector<int> shown;
        for (int k = 1; k <= book::kCrayonCount; ++k) {
            const double alpha = page(n).pageObject(markOf(k))->alpha();
            // A mark caught halfway through a fade fails here instead of counting as shown.
            EXPECT_TRUE(alpha == 0 || alpha == 1) << k;
            if (alpha > 0) shown.push_back(k);
        }
        return shown;
    }
};

TEST_F(PaletteTest, ACrayonGivesItsColourAndShowsItsMarkAlone) {
    book::LetterPage& p = enterPage(5);
    EXPECT_TRUE(shownMarks(5).empty());
    // Every crayon, then 9 after 8 (one colour, two marks), then one twice, then white first.
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 8, 9, 9, 14}) {
        SCOPED_TRACE(k);
        tapCrayon(5, k);
        const auto& row = book::crayonRow(k);
        EXPECT_EQ(p.canvas.brush.brushRed, row.red);
        EXPECT_EQ(p.canvas.brush.brushGreen, row.green);
        EXPECT_EQ(p.canvas.brush.brushBlue, row.blue);
        EXPECT_DOUBLE_EQ(p.canvas.brush.brushWidth, 15);
        EXPECT_DOUBLE_EQ(p.canvas.brush.brushAlpha, 1);
        // The whole list is compared, so a former mark left showing fails just as a missing new
        // one does.
        EXPECT_EQ(shownMarks(5), std::vector<int>{k});
    }
    EXPECT_EQ(book::crayonRow(8).red, book::crayonRow(9).red);
    EXPECT_EQ(book::crayonRow(8).blue, book::crayonRow(9).blue);
}

TEST_F(PaletteTest, ATapPicksTheHighestCrayonUnderIt) {
    book::LetterPage& p = enterPage(5);
    struct Case {
        double x, y;
        int picked;  // 0: none
    };
    // Crayons 1 and 2 overlap by a unit, 3 and 4 by two; 2 and 3 leave a gap; a shown
    // mark stands 35 units above its crayon and takes no tap.
    for (const Case c :
         {Case{1630.5, 1450, 1}, Case{1409, 1450, 3}, Case{1518, 1450, 0}, Case{1026, 1280, 0}, Case{1026, 1310, 7}}) {
        SCOPED_TRACE(c.x);
        // Crayon 14 first gives each case a known start: a tap that picks nothing must leave mark
        // 14 and its colour in place.
        tapCrayon(5, 14);
        driver->tap(c.x, c.y);
        EXPECT_EQ(shownMarks(5), std::vector<int>{c.picked ? c.picked : 14});
        EXPECT_EQ(p.canvas.brush.brushRed, book::crayonRow(c.picked ? c.picked : 14).red);
    }
}

TEST_F(PaletteTest, TransitionsAreKeptUnderThePagesFixedKeys) {
    enterPage(16);
    const auto before = state().trans.keys();
    tapCrayon(16, 3);
    // One key a run: 459 holds mark 5's handle, 460 mark 10's, 461 mark 14's.
    const auto& trans = state().trans;
    ASSERT_TRUE(trans.contains("newTransition_459") && trans.contains("newTransition_460") &&
                trans.contains("newTransition_461"));
    // Each store replaces the one before it under the same key, so a key ends with the last handle
    // of its run: mark 10's minus mark 5's is 5.
    EXPECT_EQ(trans.at("newTransition_460") - trans.at("newTransition_459"), 5u);
    EXPECT_EQ(trans.at("newTransition_461") - trans.at("newTransition_460"), 4u);
    // Fourteen marks, but only three new keys.
    EXPECT_EQ(trans.size(), before.size() + 3);
    // Crayon 5 writes 474 last, with mark 14; crayon 6 writes it first, with mark 1.
    tapCrayon(16, 5);
    // A copy, because trans refers to the live registry and the next tap overwrites this entry.
    const auto fifth = trans.at("newTransition_474");
    tapCrayon(16, 6);
    // Mark 1 of crayon 6 comes right after mark 14 of crayon 5, so one more than the old handle
    // shows that nothing was made between the two taps.
    EXPECT_EQ(trans.at("newTransition_474"), fifth + 1);

    // Every tap of every crayon writes only keys of the page's table.
    std::set<std::string> tableKeys(before.begin(), before.end());
    const book::PageMarkKeys& keys = *book::markKeysOf(16);
    // Action 0 is left out, so the equality below also fails if a crayon tap writes a key that
    // only this action uses.
    for (int a = 1; a < book::kMarkActions; ++a)
        for (int m = 1; m <= 14; ++m) tableKeys.insert(std::string(book::markTransitionKey(keys, a, m)));
    for (int k = 1; k <= 14; ++k) tapCrayon(16, k);
    const auto after = trans.keys();
    EXPECT_EQ(std::set<std::string>(after.begin(), after.end()), tableKeys);
}

TEST_F(PaletteTest, EveryPagesKeysFollowTheRule) {
    std::set<int> starts;
    for (int n = 3; n <= 31; ++n) {
        SCOPED_TRACE(n);
        const book::PageMarkKeys* keys = book::markKeysOf(n);
        ASSERT_NE(keys, nullptr);
        EXPECT_EQ(keys->pageNumber, n);
        // Both live outside the loop over actions, because a run may go on from mark 14 of one
        // action to mark 1 of the next, as 474 does on page 16.
        int last = -1, run = 0;
        for (int a = 0; a < book::kMarkActions; ++a) {
            for (int m = 1; m <= 14; ++m) {
                const std::string key = book::markTransitionKey(*keys, a, m);
                // 14 characters of prefix leave three digits, so the number 0 is written as 000.
                ASSERT_EQ(key.size(), 17u);
                ASSERT_EQ(key.substr(0, 14), "newTransition_");
                const int number = numberOf(key);
                if (last < 0) starts.insert(number);
                if (number == last) {
                    EXPECT_LE(++run, 6) << key;
                } else {
                    // Numbers only rise within a page, except that 999 may be followed by 0.
                    EXPECT_TRUE(number > last || (last == 999 && number == 0)) << key << " after " << last;
                    run = 1;
                }
                last = number;
            }
        }
    }
    // Pages 3 to 31 are 29 pages, and a set drops duplicates, so a shared start would make it
    // smaller.
    EXPECT_EQ(starts.size(), 29u) << "each page begins at a number of its own";
    const book::PageMarkKeys& page16 = *book::markKeysOf(16);
    EXPECT_EQ(book::markTransitionKey(page16, book::kSaveAction, 1), "newTransition_451");
    EXPECT_EQ(book::markTransitionKey(page16, book::crayonAction(4), 1), "newTransition_468");
    EXPECT_EQ(book::markTransitionKey(page16, book::crayonAction(9), 14), "newTransition_502");
}

TEST_F(PaletteTest, TheSavesHidingGoesThroughRegisteredTransitions) {
    book::LetterPage& p = enterPage(16);
    tapCrayon(16, 11);
    p.palette.hideCrayonMarks(book::CrayonPalette::Hiding::ByTransitions);
    EXPECT_TRUE(shownMarks(16).empty());
    EXPECT_EQ(p.canvas.brush.brushRed, book::crayonRow(11).red) << "the brush keeps its colour";
    EXPECT_DOUBLE_EQ(p.pageObjects.at(markOf(11)).oldAlpha, 1);
    // 451 holds mark 1, 452 marks 2 to 6, 453 7 to 10, 454 11 to 14.
    const auto& trans = state().trans;
    // Mark 6's handle minus mark 1's is 5; below, mark 14's minus mark 10's is 4.
    EXPECT_EQ(trans.at("newTransition_452") - trans.at("newTransition_451"), 5u);
    EXPECT_EQ(trans.at("newTransition_454") - trans.at("newTransition_453"), 4u);
    tapCrayon(16, 11);
    EXPECT_EQ(shownMarks(16), std::vector<int>{11});
}
