/*
 * Checks colouring pages as scenes: the objects they are created with, the table they are built
 * from, and what happens on entry, preload and leaving. Creation only stacks images and the
 * canvas; listeners are attached once the page has fully shown, so a preloaded or incoming page
 * ignores input. Leaving ends strokes, empties the timers and drops the drawing, while the scene
 * object stays for the next visit. The expected stacks take the canvas and letter from the same
 * row as the page, so the table's own values are checked in a separate test.
 */
#include <algorithm>
#include <set>

#include "tests/book/colouring_fixture.h"

using engine::DisplayObject;
using engine::Effect;
using engine::TouchPhase;

namespace {

// x and y are the object's centre, as in the table's rectangles.
struct Expected {
    std::string name;
    double width, height, x, y;
};

// The stack every colouring page shares, bottom to top, before its letter.
std::vector<Expected> sharedStack() {
    std::vector<Expected> stack{{"zrn_blanc", 2054, 1536, 1027, 768}, {"zrn_bg", 2054, 1146, 1027, 693}};
    // Indexed by crayon number less one: crayon 1 is rightmost at 1685 and crayon 14 leftmost at
    // 259.
    const double xs[] = {1685, 1576, 1462, 1355, 1245, 1136, 1026, 916, 807, 697, 588, 478, 369, 259};
    for (int k = 14; k >= 1; --k)
        stack.push_back({"zrn_crayon" + std::to_string(k), k == 3 ? 108.0 : 110.0, 798, xs[k - 1], 1699});
    // The marks come after all the crayons, so they lie above them, and sit 35 units higher (1664
    // against 1699). Their suffix changes with the number: crayon 9 has "_cop", crayon 10 has
    // "_co".
    for (int k = 14; k >= 1; --k)
        stack.push_back({"zrn_crayon" + std::to_string(k) + (k <= 9 ? "_cop" : "_co"), k == 3 ? 108.0 : 110.0, 798,
                         xs[k - 1], 1664});
    stack.push_back({"zrn_xbtn", 112, 110, 55, 1478});
    stack.push_back({"zrn_reaload", 120, 120, 1993, 60});
    stack.push_back({"zrn_save", 110, 112, 55, 56});
    return stack;
}

std::vector<Expected> expectedStack(const book::LetterPageRow& row) {
    std::vector<Expected> stack = sharedStack();
    const Expected canvas{"xp_canvas", row.canvasRect.width, row.canvasRect.height, row.canvasRect.x, row.canvasRect.y};
    if (!row.letterName) {
        // Without a letter the canvas goes right above zrn_bg, under the crayons and controls.
        // With one, the letter and then the canvas go on top. The 33 shared objects thus become 34
        // or 35.
        stack.insert(stack.begin() + 2, canvas);
    } else {
        const auto& r = *row.letterRect;
        stack.push_back({std::string(*row.letterName), r.width, r.height, r.x, r.y});
        stack.push_back(canvas);
    }
    return stack;
}

// "_co" is also the start of "_cop", so one search finds the marks of all fourteen crayons.
bool isMark(const std::string& name) { return name.find("_co") != std::string::npos; }

}  // namespace

class LetterPageTest : public ColouringFixture {};

TEST_F(LetterPageTest, CreateStacksThePageFromItsRow) {
    startBook();
    // Kept for the end of the test, to show that building eight pages adds no transition.
    const auto transBefore = state().trans.keys();
    // Page 3 has no letter, page 4 lifts its letter, 12, 14, 16 and 17 have a canvas smaller than
    // the letter, and 31 is the last page.
    for (int n : {3, 4, 5, 12, 14, 16, 17, 31}) {
        SCOPED_TRACE("page " + std::to_string(n));
        ASSERT_TRUE(engine->scenes().loadScene(book::pageSceneName(n)));  // built, not shown
        const book::LetterPage& p = page(n);
        const auto expected = expectedStack(p.row);
        const auto& children = viewOf(n).children();
        ASSERT_EQ(children.size(), n == 3 ? 34u : 35u);
        std::set<std::string> imageNames;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const auto& object = *children[i];
            const auto& want = expected[i];
            SCOPED_TRACE(want.name);
            EXPECT_EQ(object.name(), want.name);
            const engine::Bounds b = object.contentBounds();
            EXPECT_DOUBLE_EQ(b.width(), want.width);
            EXPECT_DOUBLE_EQ(b.height(), want.height);
            EXPECT_DOUBLE_EQ(object.x(), want.x);
            EXPECT_DOUBLE_EQ(object.y(), want.y);
            EXPECT_FALSE(object.onTap || object.onTouch) << "create attaches no listener";
            // The canvas is the one object that is not an image. It has no record in pageObjects
            // and is reached through the canvas's weak pointer, so the record checks below are
            // skipped for it.
            if (want.name == "xp_canvas") {
                EXPECT_EQ(object.kind(), DisplayObject::Kind::Rect);
                EXPECT_DOUBLE_EQ(object.alpha(), 0.01);
                const auto& fill = static_cast<const engine::Rect&>(object).fill();
                // Four channels adding up to 4 stand for opaque white; the faint look comes from
                // the object's alpha of 0.01.
                EXPECT_EQ(fill.r + fill.g + fill.b + fill.a, 4.0f);
                EXPECT_EQ(p.canvas.xp_canvas.lock().get(), &object);
                EXPECT_EQ(p.pageObjects.count("xp_canvas"), 0u);
                continue;
            }
            imageNames.insert(want.name);
            EXPECT_EQ(object.kind(), DisplayObject::Kind::Image);
            EXPECT_DOUBLE_EQ(object.alpha(), isMark(want.name) ? 0.0 : 1.0);
            ASSERT_EQ(p.pageObjects.count(want.name), 1u);
            const book::PageObject& record = p.pageObjects.at(want.name);
            EXPECT_EQ(record.get().get(), &object);
            EXPECT_EQ(record.name, want.name);
            // The record holds 1 even for the crayon marks, whose own alpha starts at 0.
            EXPECT_DOUBLE_EQ(record.oldAlpha, 1.0);
            EXPECT_DOUBLE_EQ(record.oriX, want.x);
            EXPECT_DOUBLE_EQ(record.oriY, want.y);
            EXPECT_DOUBLE_EQ(record.oriXs, 1.0);
            EXPECT_DOUBLE_EQ(record.oriYs, 1.0);
        }
        // Every image was found in the map above, so equal sizes mean that the map holds no extra
        // record.
        EXPECT_EQ(p.pageObjects.size(), imageNames.size());
        // Brush channels run from 0 to 255, unlike the fractions in the marks' colours. This sum
        // is white.
        EXPECT_EQ(p.canvas.brush.brushRed + p.canvas.brush.brushGreen + p.canvas.brush.brushBlue, 3 * 255);
        EXPECT_DOUBLE_EQ(p.canvas.brush.brushWidth, 15);
        EXPECT_DOUBLE_EQ(p.canvas.brush.brushAlpha, 1);
    }
    EXPECT_EQ(viewNames(3)[2], "xp_canvas");
    EXPECT_EQ(page(5).pageObject("alphabetb")->contentBounds().width(), 778);
    EXPECT_EQ(state().trans.keys(), transBefore) << "create starts no transition";
    for (const auto& line : engine->console().lines()) EXPECT_EQ(line.find("missing image"), std::string::npos) << line;
}

TEST_F(LetterPageTest, TableHoldsTwentyNinePagesOfOneKind) {
    const auto& table = book::letterPageTable();
    // Sets drop duplicates, so their sizes at the end prove that no two pages share a letter or a
    // close timer.
    std::set<std::string_view> letters, closeKeys;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const book::LetterPageRow& row = table[i];
        SCOPED_TRACE(row.pageNumber);
        // The table is in page order without gaps and starts at page 3: index 0 is page 3, index
        // 28 is page 31.
        EXPECT_EQ(row.pageNumber, int(i) + 3);
        // Compares addresses: the lookup must return the table's own row, not a copy.
        EXPECT_EQ(book::letterPageRow(row.pageNumber), &row);
        EXPECT_EQ(row.letterOnTop, row.pageNumber == 4);
        EXPECT_EQ(row.nextPage.value_or("none"),
                  row.pageNumber == 31 ? "none" : book::pageSceneName(row.pageNumber + 1));
        // Nine characters of prefix and three digits. The length is asserted first because the
        // lines below cut the key at position 9.
        ASSERT_EQ(row.closeTimerKey.size(), 12u);
        EXPECT_EQ(row.closeTimerKey.substr(0, 9), "newTimer_");
        EXPECT_TRUE(std::all_of(row.closeTimerKey.begin() + 9, row.closeTimerKey.end(), ::isdigit));
        closeKeys.insert(row.closeTimerKey);
        if (row.pageNumber == 3) {
            EXPECT_FALSE(row.letterName || row.letterRect);
            // Exactly the rectangle of zrn_bg, so the whole background can be painted.
            EXPECT_EQ(row.canvasRect, (book::PageRect{2054, 1146, 1027, 693}));
            continue;
        }
        ASSERT_TRUE(row.letterName && row.letterRect);
        letters.insert(*row.letterName);
        const book::PageRect& l = *row.letterRect;
        const book::PageRect& c = row.canvasRect;
        EXPECT_EQ(c.x, l.x);
        EXPECT_EQ(c.y, l.y);
        EXPECT_LE(c.width, l.width);
        EXPECT_LE(c.height, l.height);
        // The canvas shares the letter's centre and may be smaller in either direction, but only
        // on the four pages named here.
        const bool smaller = c.width < l.width || c.height < l.height;
        EXPECT_EQ(smaller,
                  row.pageNumber == 12 || row.pageNumber == 14 || row.pageNumber == 16 || row.pageNumber == 17);
        // Clear of the crayon marks (top at 1265) and the controls, with room for half a brush.
        EXPECT_GT(l.y - l.height / 2, 120);
        // 7.5 is half the brush width of 15, so a stroke along the letter's lower edge still ends
        // above the crayon marks, whose top is 1664 - 798 / 2 = 1265.
        EXPECT_LT(l.y + l.height / 2 + 7.5, 1265);
    }
    EXPECT_EQ(letters.size(), 28u);
    EXPECT_EQ(closeKeys.size(), 29u);
    EXPECT_EQ(book::letterPageRow(6)->closeTimerKey, "newTimer_070");
    EXPECT_EQ(book::letterPageRow(19)->closeTimerKey, "newTimer_046");
    EXPECT_EQ(book::letterPageRow(14)->canvasRect, (book::PageRect{717, 1052, 1036, 708}));
    // Numbers on either side of 3 to 31 give null, so callers must check before using the row.
    EXPECT_EQ(book::letterPageRow(2), nullptr);
    EXPECT_EQ(book::letterPageRow(32), nullptr);
}

TEST_F(LetterPageTest, EveryEntryStartsWithAWhiteBrushAndTheStateOfEarlierVisits) {
    book::LetterPage& first = enterPage(5);
    // Watches the scene object without holding it, so it would expire if a removal destroyed the
    // page.
    const auto alive = first.lifetime();
    tapCrayon(5, 7);
    EXPECT_EQ(first.canvas.brush.brushRed, 126);
    // Choosing a crayon shows its mark, which creation had left at alpha 0.
    EXPECT_DOUBLE_EQ(first.pageObject("zrn_crayon7_cop")->alpha(), 1);
    // A finger still down on the canvas when the page leaves.
    touch(TouchPhase::Began, 1000, 700, 1);
    touch(TouchPhase::Moved, 1010, 700, 1);
    enterPage(6);
    driver->wait(600);
    book::LetterPage& again = enterPage(5);
    EXPECT_FALSE(alive.expired()) << "the scene object stays between visits";
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.canvas.brush.brushRed + again.canvas.brush.brushGreen + again.canvas.brush.brushBlue, 3 * 255);
    // The view was built again, so the mark is hidden once more and agrees with the white brush.
    EXPECT_DOUBLE_EQ(again.pageObject("zrn_crayon7_cop")->alpha(), 0);
    EXPECT_TRUE(again.canvas.lineTable.empty());
    EXPECT_TRUE(again.canvas.strokesUnderWay.empty()) << "leaving ended the stroke under way";
}

TEST_F(LetterPageTest, ShownFiveSecondsPreloadsTheNextPage) {
    struct Case {
        int page;
        const char* next;
    };
    for (const Case c : {Case{5, "page_6"}, Case{30, "page_31"}, Case{31, nullptr}}) {
        SCOPED_TRACE(c.page);
        // Each case needs a new book, or a page preloaded by the case before would already be
        // among the loaded scenes.
        engine.reset();
        enterPage(c.page);
        // The preload timer exists only if there is a next page; page 31 has none.
        EXPECT_EQ(state().timerStash.contains("timer_pl"), c.next != nullptr);
        const auto loadedBefore = engine->scenes().loadedSceneNames();
        // This wait and the 200 ms one below fall on either side of the five-second mark: nothing
        // may load before it, and the next page must be there after it.
        driver->wait(4900);
        EXPECT_EQ(engine->scenes().loadedSceneNames(), loadedBefore);
        const auto framesBefore = engine->redraws();
        driver->wait(200);
        EXPECT_EQ(engine->redraws(), framesBefore) << "a preload draws nothing: the screen is as it was";
        EXPECT_EQ(currentScene(), book::pageSceneName(c.page));
        if (!c.next) {
            EXPECT_EQ(engine->scenes().loadedSceneNames(), loadedBefore);
            continue;
        }
        auto* next = dynamic_cast<book::LetterPage*>(engine->scenes().getScene(c.next));
        ASSERT_NE(next, nullptr);
        // The view shows that the page really was built, so the missing listener below is not just
        // a missing page.
        ASSERT_NE(next->view(), nullptr);
        EXPECT_FALSE(next->canvas.xp_canvas.lock()->onTouch) << "a preloaded page is never wired";
    }
}

TEST_F(LetterPageTest, NothingAnswersWhileThePageComesIn) {
    startBook();
    // Called directly because enterPage would wait until the effect is over.
    engine->scenes().gotoScene("page_5", Effect::CrossFade);
    driver->wait(100);
    ASSERT_TRUE(engine->scenes().isChanging());
    tapCrayon(5, 7);
    driver->tap(55, 1478);  // close
    driver->drag(900, 600, 1100, 700, 4);
    const book::LetterPage& p = page(5);
    // Crayon 7 would have set red to 126; 255 is still the white brush.
    EXPECT_EQ(p.canvas.brush.brushRed, 255);
    EXPECT_TRUE(p.canvas.lineTable.empty());
    // The tap on the close control started no timer, so the page will not leave once it has come
    // in.
    EXPECT_FALSE(state().timerStash.contains("newTimer_411"));
    driver->wait(500);
    ASSERT_FALSE(engine->scenes().isChanging());
    // The menu leaves this at 0; a colouring page sets it to 1 once shown.
    EXPECT_EQ(state().reloadCanvas, 1);
    for (const auto& slot : p.actionSlots) EXPECT_TRUE(slot);
    EXPECT_TRUE(p.takePictureSlot);
    tapCrayon(5, 7);
    driver->drag(900, 600, 1100, 700, 4);
    // The same tap and drag now work, so it was the moment and not the place that stopped them
    // before.
    EXPECT_EQ(p.canvas.brush.brushRed, 126);
    EXPECT_EQ(p.canvas.lineTable.size(), 1u);
}

TEST_F(LetterPageTest, LeavingPageTakesItsDrawingAndTakesNoMoreInput) {
    book::LetterPage& p = enterPage(5);
    tapCrayon(5, 1);
    driver->drag(800, 500, 1200, 900, 8);
    driver->drag(800, 900, 1200, 500, 8);
    ASSERT_EQ(p.canvas.lineTable.size(), 2u);
    // A weak pointer, so the check below can tell a destroyed group from one merely taken out of
    // the table.
    std::weak_ptr<engine::Group> stroke = p.canvas.lineTable[0];
    driver->tap(55, 1478);  // close: the cross-fade to the menu starts on the next frame
    // Short enough to stop inside the cross-fade. The page's view still exists then, but its
    // drawing must already be gone.
    driver->wait(50);
    ASSERT_EQ(currentScene(), "page_2");
    ASSERT_TRUE(engine->scenes().isChanging());
    EXPECT_TRUE(p.canvas.lineTable.empty());
    EXPECT_TRUE(stroke.expired());
    EXPECT_EQ(p.canvas.paintLayer(), nullptr);
    EXPECT_EQ(state().reloadCanvas, 0);
    EXPECT_TRUE(state().timerStash.empty());
    // The paint layer must be out of the view as well, or the fading page would still show the
    // drawing.
    for (const auto& child : viewOf(5).children()) EXPECT_NE(child->kind(), DisplayObject::Kind::PaintLayer);
    // Touches and taps during the menu's cross-fade reach neither page.
    driver->drag(800, 500, 1200, 900, 8);
    tapCrayon(5, 7);
    EXPECT_TRUE(p.canvas.lineTable.empty());
    // 6 is the red of crayon 1, chosen before leaving. Had the tap on crayon 7 reached the page,
    // this would be 126.
    EXPECT_EQ(p.canvas.brush.brushRed, 6);
    driver->wait(600);
    // Only now is the view gone: during the cross-fade it was still needed to show the outgoing
    // page.
    EXPECT_EQ(p.view(), nullptr) << "the menu removes the page once it has shown";
}
