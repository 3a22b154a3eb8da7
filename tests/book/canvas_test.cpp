/*
 * Plays touches on colouring pages and checks both what the drawing canvas records and what the
 * frame shows. Many tests enter a page, send touches by finger and compare a text form of the
 * canvas's lineTable with a pattern such as "o-o". Others render the stage before and after a
 * gesture and compare single pixels, which also shows which objects lie above the paint.
 * Coordinates belong to the page entered, since canvas rectangles differ from page to page. The
 * canvas keeps strokes under way by finger, so a test that leaves a finger down affects the
 * touches that follow it.
 */
#include <SDL_image.h>

#include <cmath>

#include "tests/book/colouring_fixture.h"

using engine::DisplayObject;
using engine::TouchPhase;

namespace {

// One step of a gesture. The case table replays its steps without a finger id, so they all belong
// to finger 0.
struct Touch {
    TouchPhase phase;
    double x, y;
};

// "o" a disc (dot or joint), "-" a segment; a group out of the view is marked "*".
std::string describe(const book::DrawingCanvas& canvas) {
    // Groups are read in lineTable order: a tap followed by a one-step drag gives "o | o-o". A
    // group with no marks yet and no parent gives a lone "*", and an empty table gives an empty
    // string.
    std::string out;
    for (const auto& group : canvas.lineTable) {
        if (!out.empty()) out += " | ";
        for (const auto& mark : group->children()) out += mark->kind() == DisplayObject::Kind::Line ? "-" : "o";
        if (!group->parent()) out += "*";
    }
    return out;
}

// Crayon channels are fractions of 255, so red, green and blue need a tolerance. Alpha must be
// exactly 1: a mark is opaque.
bool sameColour(const engine::Color& c, double r, double g, double b) {
    return std::abs(c.r - r) < 1e-6 && std::abs(c.g - g) < 1e-6 && std::abs(c.b - b) < 1e-6 && c.a == 1.0f;
}

}  // namespace

class CanvasTest : public ColouringFixture {};

TEST_F(CanvasTest, TouchesBecomeDotsAndSegments) {
    const TouchPhase B = TouchPhase::Began, M = TouchPhase::Moved, E = TouchPhase::Ended, C = TouchPhase::Cancelled;
    // strokes is the expected describe() text, and points is how many points finger 0's stroke
    // under way holds after the last touch, 0 when no stroke is open.
    struct Case {
        const char* what;
        std::vector<Touch> touches;
        std::string strokes;
        std::size_t points;
    };
    // A Began leaves a dot, and a move to a new point adds a segment and a joint. A stroke opened
    // by a move has a point but no dot, so it starts as "*" and becomes "-o" with its second
    // point. An end adds no mark even when it is elsewhere: lifting at (1000, 640) after (950,
    // 620) still reads "o-o". After a cancel the next move opens a new group instead of carrying
    // on the old one.
    const std::vector<Case> cases{
        {"a tap", {{B, 900, 600}, {E, 900, 600}}, "o", 0},
        {"a drag", {{B, 900, 600}, {M, 950, 620}, {M, 1000, 640}, {E, 1000, 640}}, "o-o-o", 0},
        {"a move to the same point", {{B, 900, 600}, {M, 900, 600}, {M, 950, 620}}, "o-o", 2},
        {"a move in x alone", {{B, 900, 600}, {M, 901, 600}}, "o-o", 2},
        {"a move in y alone", {{B, 900, 600}, {M, 900, 601}}, "o-o", 2},
        {"an end elsewhere", {{B, 900, 600}, {M, 950, 620}, {E, 1000, 640}}, "o-o", 0},
        {"a finger sliding in", {{M, 900, 600}}, "*", 1},
        {"a finger sliding in and on", {{M, 900, 600}, {M, 950, 620}}, "-o", 2},
        {"two strokes", {{B, 900, 600}, {E, 900, 600}, {B, 950, 620}, {M, 1000, 640}, {E, 1000, 640}}, "o | o-o", 0},
        {"a cancelled touch", {{B, 900, 600}, {M, 950, 620}, {C, 950, 620}, {M, 1000, 640}}, "o-o | *", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        book::LetterPage& p = enterPage(5);
        for (const Touch& t : c.touches) touch(t.phase, t.x, t.y);
        EXPECT_EQ(describe(p.canvas), c.strokes);
        const auto& under = p.canvas.strokesUnderWay;
        // The emptiness check has to come first, because at(0) needs an entry for finger 0.
        EXPECT_EQ(under.empty() ? 0 : under.at(0).points.size(), c.points);
        // With the engine gone, the next enterPage starts the book again, so no group or open
        // stroke passes into the next case.
        engine.reset();
    }
}

TEST_F(CanvasTest, MarksHaveTheBrushSizeAndPlace) {
    book::LetterPage& p = enterPage(5);
    touch(TouchPhase::Began, 900, 600);
    touch(TouchPhase::Moved, 950, 620);
    // The pattern puts the segment at index 1 between two discs. The unchecked casts below rely on
    // that order.
    ASSERT_EQ(describe(p.canvas), "o-o");
    const auto& marks = p.canvas.lineTable[0]->children();
    const auto& dot = static_cast<const engine::Circle&>(*marks[0]);
    // Half the brush width of 15, so the dot is as wide as the segment and rounds off its end.
    EXPECT_DOUBLE_EQ(dot.radius(), 7.5);
    EXPECT_DOUBLE_EQ(dot.x(), 900);
    EXPECT_DOUBLE_EQ(dot.y(), 600);
    const auto& line = static_cast<const engine::Line&>(*marks[1]);
    EXPECT_DOUBLE_EQ(line.strokeWidth(), 15);
    ASSERT_EQ(line.points().size(), 2u);
    EXPECT_DOUBLE_EQ(line.points()[0].x, 900);
    EXPECT_DOUBLE_EQ(line.points()[1].y, 620);
    const auto& joint = static_cast<const engine::Circle&>(*marks[2]);
    EXPECT_DOUBLE_EQ(joint.radius(), 7.5);
    EXPECT_DOUBLE_EQ(joint.x(), 950);
    // Records only: the paint layer draws them, and they take no input.
    EXPECT_TRUE(p.canvas.lineTable[0]->drawnByLayer());
    // Every phase is reported handled.
    const auto rect = p.canvas.xp_canvas.lock();
    // The listener is called directly, without hit testing. The point lies above the canvas, and
    // even there each phase has to come back as handled.
    for (auto phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Cancelled})
        EXPECT_TRUE(rect->onTouch(engine::TouchEvent{phase, 2000, 10}));
}

TEST_F(CanvasTest, EachMarkTakesTheBrushAsItIsMade) {
    book::LetterPage& p = enterPage(5);
    touch(TouchPhase::Began, 900, 600, 1);
    touch(TouchPhase::Moved, 950, 620, 1);
    tapCrayon(5, 3);  // another finger, mid-stroke
    touch(TouchPhase::Moved, 1000, 640, 1);
    ASSERT_EQ(describe(p.canvas), "o-o-o");
    const auto& marks = p.canvas.lineTable[0]->children();
    EXPECT_TRUE(sameColour(static_cast<const engine::Circle&>(*marks[0]).fill(), 1, 1, 1));
    EXPECT_TRUE(sameColour(static_cast<const engine::Line&>(*marks[1]).stroke(), 1, 1, 1));
    // The marks run dot 0, segment 1, joint 2, segment 3, joint 4. The crayon changed between the
    // two moves, so 3 and 4 carry its colour (102, 64, 63) while the earlier marks stay white. The
    // next check writes the same red as 0.4, which is 102 / 255.
    EXPECT_TRUE(sameColour(static_cast<const engine::Line&>(*marks[3]).stroke(), 102 / 255.0, 64 / 255.0, 63 / 255.0));
    EXPECT_TRUE(sameColour(static_cast<const engine::Circle&>(*marks[4]).fill(), 0.4, 64 / 255.0, 63 / 255.0));
}

TEST_F(CanvasTest, EachFingerPaintsAStrokeOfItsOwn) {
    book::LetterPage& p = enterPage(5);
    tapCrayon(5, 1);
    // Rendered after the crayon tap, so that the crayon's mark is in both frames.
    const auto before = render();
    // Two fingers moving apart, their events interleaved.
    touch(TouchPhase::Began, 950, 700, 1);
    touch(TouchPhase::Began, 1100, 700, 2);
    for (int step = 1; step <= 3; ++step) {
        // Finger 1 goes to x 900, 850 and 800, finger 2 to 1150, 1200 and 1250.
        touch(TouchPhase::Moved, 950 - 50 * step, 700, 1);
        touch(TouchPhase::Moved, 1100 + 50 * step, 700, 2);
    }
    ASSERT_EQ(describe(p.canvas), "o-o-o-o | o-o-o-o") << "a group and a dot each, in the order they began";
    for (std::size_t finger = 0; finger < 2; ++finger) {
        for (const auto& mark : p.canvas.lineTable[finger]->children()) {
            if (mark->kind() != DisplayObject::Kind::Line) continue;
            // The strokes start at 950 and 1100 and only move apart, so the first group's points
            // stay at 950 or less and the second's at 1100 or more. If the fingers shared one list
            // of points, a segment would have an end on the wrong side.
            for (const auto& point : static_cast<const engine::Line&>(*mark).points())
                EXPECT_EQ(point.x <= 950, finger == 0) << "no segment joins the two fingers";
        }
    }
    const auto after = render();
    // x 1025 is midway between the two starting points, where a line joining the fingers would
    // pass.
    EXPECT_EQ(at(after, 1025, 700), at(before, 1025, 700)) << "the page between the two lines";
    EXPECT_TRUE(near(at(after, 850, 700), rgbOf(1)));
    EXPECT_TRUE(near(at(after, 1200, 700), rgbOf(1)));
    // One finger lifting leaves the other's stroke under way.
    touch(TouchPhase::Ended, 800, 700, 1);
    // The second group gains one more segment and joint, and the lifted finger's group stays as it
    // was.
    touch(TouchPhase::Moved, 1300, 700, 2);
    EXPECT_EQ(describe(p.canvas), "o-o-o-o | o-o-o-o-o");
}

TEST_F(CanvasTest, AStrokeEndsWhereverItsFingerLifts) {
    // Page 4's canvas is 188 units wide: x 932 to 1120.
    book::LetterPage& p = enterPage(4);
    // Chosen before the first render, so the frames differ by the strokes and not by the crayon's
    // mark.
    tapCrayon(4, 1);
    const auto before = render();
    // Paints, slides off to the right and lifts outside the rectangle.
    touch(TouchPhase::Began, 980, 500);
    touch(TouchPhase::Moved, 1060, 500);
    // x 1200 is past the right edge at 1120, so this move adds no mark. The lift at 1250 must
    // still close the stroke: left open, it would run on from (1060, 500) to (1060, 900) when the
    // finger slides back in.
    touch(TouchPhase::Moved, 1200, 500);
    touch(TouchPhase::Ended, 1250, 500);
    // The next finger comes down outside and slides in lower down.
    touch(TouchPhase::Began, 1250, 900);
    // The Began outside opened nothing, so this move only opens a stroke. The move to 980 then
    // draws its first segment, hence "-o" without a dot.
    touch(TouchPhase::Moved, 1060, 900);
    touch(TouchPhase::Moved, 980, 900);
    touch(TouchPhase::Ended, 980, 900);
    EXPECT_EQ(describe(p.canvas), "o-o | -o");
    const auto after = render();
    // Near, not equal: the lifted letter leaves the canvas's faint haze.
    for (int y = 550; y <= 850; y += 25)
        EXPECT_TRUE(near(at(after, 1060, y), at(before, 1060, y))) << "between exit and entry, y " << y;
    // x 1020 is the middle of the segment from 1060 to 980.
    EXPECT_NE(at(after, 1020, 900), at(before, 1020, 900)) << "the stroke that slid in";
}

TEST_F(CanvasTest, AFingerDownWhenThePageLeftLeavesNothingForTheNextVisit) {
    book::LetterPage& p = enterPage(5);
    touch(TouchPhase::Began, 900, 600, 1);
    touch(TouchPhase::Moved, 950, 620, 1);
    driver->tap(55, 1478);  // close, with the finger still down
    // Long enough for the close control to take the page away and for the menu to become the
    // current scene.
    driver->wait(700);
    ASSERT_EQ(currentScene(), "page_2");
    enterPage(5);
    // The reference is still good here: leaving a page drops its view, but the scene object stays
    // and is used again on the next visit.
    ASSERT_TRUE(p.canvas.lineTable.empty());
    tapCrayon(5, 1);
    const auto before = render();
    // The same finger, never lifted, slides on over the page's next visit.
    touch(TouchPhase::Moved, 1000, 640, 1);
    // The move before this one only opened a stroke at (1000, 640). This one and the next each add
    // a segment and a joint, which gives "-o-o".
    touch(TouchPhase::Moved, 1100, 700, 1);
    touch(TouchPhase::Moved, 1200, 760, 1);
    EXPECT_EQ(describe(p.canvas), "-o-o");
    // The canvas logs this message when a stroke has lost its group, which would happen here if
    // the earlier visit's stroke were still open.
    EXPECT_FALSE(engine->console().contains("something wrong with drawing lines"));
    const auto after = render();
    EXPECT_TRUE(near(at(after, 1150, 730), rgbOf(1)));
    // (975, 630) is midway between the old stroke's last point (950, 620) and the new one's first
    // (1000, 640).
    EXPECT_EQ(at(after, 975, 630), at(before, 975, 630)) << "nothing joins the earlier visit's point";
}

TEST_F(CanvasTest, PageFourKeepsItsLetterAboveEveryStroke) {
    book::LetterPage& p = enterPage(4);
    auto letter = p.pageObject("copieaaa");
    auto top = [&] { return viewOf(4).children().back(); };
    // The object must be in the view and not its bottom child, since the lookup takes one from its
    // index.
    auto below = [&](const engine::ObjectPtr& o) { return viewOf(4).children()[std::size_t(indexIn(4, o) - 1)]; };
    touch(TouchPhase::Began, 1026, 694);
    EXPECT_EQ(top(), letter);
    EXPECT_EQ(below(letter), p.canvas.lineTable[0]);
    // From the top down the view now holds the letter, the stroke's group and the paint layer.
    EXPECT_EQ(below(p.canvas.lineTable[0]), p.canvas.paintLayer());
    // Creation puts the letter between zrn_save and the canvas. Lifting it to the top leaves those
    // two side by side.
    EXPECT_EQ(indexIn(4, p.canvas.xp_canvas.lock()), indexIn(4, p.pageObject("zrn_save")) + 1);
    touch(TouchPhase::Moved, 1026, 760);
    touch(TouchPhase::Ended, 1026, 760);
    EXPECT_EQ(top(), letter);
    // A finger sliding in opens a group out of the view: nothing is lifted until its first segment.
    touch(TouchPhase::Moved, 1000, 700);
    // A move to the same point adds no segment, so the group stays empty and out of the view.
    touch(TouchPhase::Moved, 1000, 700);
    EXPECT_EQ(describe(p.canvas), "o-o | *");
    EXPECT_EQ(below(letter), p.canvas.lineTable[0]);
    touch(TouchPhase::Moved, 1010, 900);
    EXPECT_EQ(top(), letter);
    // The first segment brings the group into the view, and the letter has to be lifted again to
    // stay above it.
    EXPECT_EQ(below(letter), p.canvas.lineTable[1]);
    EXPECT_EQ(describe(p.canvas), "o-o | -o") << "touches under the lifted letter still reach the canvas";

    book::LetterPage& other = enterPage(5);
    // Page 5 does not lift its letter: the index must not change, and the stroke becomes the
    // topmost child.
    const int letterIndex = indexIn(5, other.pageObject("alphabetb"));
    driver->drag(800, 500, 1200, 900, 5);
    EXPECT_EQ(indexIn(5, other.pageObject("alphabetb")), letterIndex);
    EXPECT_EQ(viewOf(5).children().back(), other.canvas.lineTable[0]);
}

TEST_F(CanvasTest, OutsideASmallerCanvasNothingIsPainted) {
    struct Case {
        int page;
        double x, y;  // on the letter, just off its canvas
        double insideX, insideY;
    };
    // Each outside point is just past one edge of the canvas and each inside point just within it.
    // Page 14's canvas is 717 wide about x 1036, so it spans 677.5 to 1394.5: 676 and 1396 miss,
    // 678 and 1394 hit.
    for (const Case c :
         {Case{12, 1025, 1118.9, 1025, 1118.4}, Case{14, 676, 708, 678, 708}, Case{14, 1396, 708, 1394, 708},
          Case{16, 533.2, 681, 533.7, 681}, Case{17, 1129, 321.2, 1129, 321.7}}) {
        SCOPED_TRACE(c.page);
        book::LetterPage& p = enterPage(c.page);
        const auto before = render();
        touch(TouchPhase::Began, c.x, c.y);
        // Page 12's point is below the bottom edge, so the step goes down (1118.9 to 1119.0). Page
        // 17's is above the top edge, so it goes up. On pages 14 and 16 the edge is at the side,
        // and either direction stays in the strip.
        touch(TouchPhase::Moved, c.x, c.y + (c.y > 700 ? 0.1 : -0.1));  // along the strip, away from the canvas
        touch(TouchPhase::Ended, c.x, c.y);
        EXPECT_TRUE(p.canvas.lineTable.empty());
        EXPECT_EQ(render(), before);
        touch(TouchPhase::Began, c.insideX, c.insideY);
        // Shows that the canvas does listen here, so the empty table above comes from the place
        // touched.
        EXPECT_EQ(p.canvas.lineTable.size(), 1u);
        engine.reset();
    }
}

TEST_F(CanvasTest, ClearStrokesDestroysEveryGroupAndLeavesTheStrokesUnderWay) {
    book::LetterPage& p = enterPage(5);
    driver->drag(800, 500, 900, 600, 3);
    driver->drag(900, 500, 1000, 600, 3);
    touch(TouchPhase::Moved, 1000, 700);  // a group that never entered the view
    // A drag of three steps leaves a dot and three segments with their joints.
    ASSERT_EQ(describe(p.canvas), "o-o-o-o | o-o-o-o | *");
    // Weak pointers, so the test itself keeps no group alive. They expire only once the canvas and
    // the view have both let go.
    std::vector<std::weak_ptr<engine::Group>> groups(p.canvas.lineTable.begin(), p.canvas.lineTable.end());
    std::weak_ptr<engine::PaintLayer> paint = p.canvas.paintLayer();
    p.canvas.clearStrokes();
    EXPECT_TRUE(p.canvas.lineTable.empty());
    for (const auto& group : groups) EXPECT_TRUE(group.expired());
    EXPECT_TRUE(paint.expired());
    // Clearing takes the drawing but not the finger's stroke, which keeps the point it had.
    EXPECT_EQ(p.canvas.strokesUnderWay.at(0).points.size(), 1u);
    // 35 is the number of objects a letter page is created with, so no group or paint layer is
    // left behind.
    EXPECT_EQ(viewOf(5).numChildren(), 35);
    // The stroke under way has lost its group: its next segment has nowhere to go.
    touch(TouchPhase::Moved, 1010, 710);
    EXPECT_TRUE(engine->console().contains("something wrong with drawing lines"));
    EXPECT_TRUE(p.canvas.lineTable.empty());
    // The failed segment must not bring a new paint layer into being either.
    EXPECT_EQ(p.canvas.paintLayer(), nullptr);
}

TEST_F(CanvasTest, TheScreenShowsPaintWhereTheFingerWent) {
    enterPage(5);
    const auto before = render();
    tapCrayon(5, 1);
    driver->drag(700, 350, 1350, 1000, 20);
    const auto after = render();
    // The drag covers 650 units both ways, so its midpoint is (1025, 675).
    EXPECT_TRUE(near(at(after, 1025, 675), rgbOf(1)));
    EXPECT_TRUE(near(at(after, 700, 350), rgbOf(1))) << "the dot where the finger came down";
    // 45 units straight below a diagonal is about 32 from it, well outside the brush's radius of
    // 7.5.
    EXPECT_EQ(at(after, 1025, 720), at(before, 1025, 720)) << "off the stroke";
    EXPECT_EQ(at(after, 200, 700), at(before, 200, 700));

    // The saved picture holds the paint too.
    const engine::CaptureResult picture = engine->capture().screenToLibrary();
    ASSERT_TRUE(picture.saved);
    SDL_Surface* loaded = IMG_Load(picture.path.c_str());
    ASSERT_NE(loaded, nullptr);
    // The decoded file may have another pixel layout, while the shifts below expect ARGB8888.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(argb, nullptr);
    // Rows are pitch bytes apart, which can be more than width times 4, so row 675 is found by
    // bytes.
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(argb->pixels) +
                                                             675 * argb->pitch);
    // Copied out here because the next line frees the pixels.
    const std::uint32_t p = row[1025];
    SDL_FreeSurface(argb);
    EXPECT_TRUE(near({int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)}, rgbOf(1), 12))
        << "JPEG's losses allowed";
}

TEST_F(CanvasTest, ThePaintGoesUnderTheLetterOnPageFourOnly) {
    for (int n : {4, 5}) {
        SCOPED_TRACE(n);
        book::LetterPage& p = enterPage(n);
        // x and y are the rectangle's centre, so the scan runs along the middle row of the canvas,
        // 4 units in from each side.
        const book::PageRect canvas = p.row.canvasRect;
        const int y = int(canvas.y);
        const int left = int(canvas.x - canvas.width / 2) + 4, right = int(canvas.x + canvas.width / 2) - 4;
        const auto before = render();
        // A spot in the left margin gives the page's own colour.
        const Rgb background = at(before, 30, 700);
        int outline = -1, open = -1;  // a dark pixel of the letter's outline, and one where the page shows through
        for (int x = left; x <= right; ++x) {
            const Rgb c = at(before, x, y);
            // Well inside the outline, clear of its anti-aliased edge.
            if (outline < 0 && c.r < 90 && c.g < 90 && c.b < 120) outline = x + 5;
            if (open < 0 && near(c, background, 6)) open = x;
        }
        // Both finds are required before their pixels are read. With -1, at() would quietly return
        // the last pixel of the row above.
        ASSERT_GE(outline, 0);
        ASSERT_LT(at(before, outline, y).r, 90);
        ASSERT_GE(open, 0);
        tapCrayon(n, 13);
        // One stroke crosses both pixels, so the same paint is tested in the open and at the
        // outline.
        driver->drag(left, y, right, y, 40);
        const auto after = render();
        EXPECT_TRUE(near(at(after, open, y), rgbOf(13))) << "paint where nothing covers it";
        // Lifted, the letter also leaves the canvas's faint white haze: a shade darker.
        if (n == 4) EXPECT_TRUE(near(at(after, outline, y), at(before, outline, y)));
        else EXPECT_TRUE(near(at(after, outline, y), rgbOf(13)));
        engine.reset();
    }
}

TEST_F(CanvasTest, ThePageWithoutALetterPaintsOnTheWholeBackground) {
    book::LetterPage& p = enterPage(3);
    // Not white beforehand, so white at the end can only be the paint.
    EXPECT_FALSE(near(at(render(), 1990, 124), {255, 255, 255}));
    touch(TouchPhase::Began, 100, 200);
    // This canvas spans y 120 to 1266 (1146 high about 693), so 124 is just inside it.
    touch(TouchPhase::Moved, 1990, 124);  // under the reload control
    touch(TouchPhase::Ended, 1990, 124);
    // 1280 is below the lower edge at 1266, so no third mark appears.
    touch(TouchPhase::Began, 1024, 1280);  // between the canvas and the crayons
    EXPECT_EQ(describe(p.canvas), "o-o");
    EXPECT_EQ(viewOf(3).children().back(), p.canvas.lineTable[0]) << "the paint lies above the controls";
    tapCrayon(3, 7);
    EXPECT_EQ(p.canvas.brush.brushGreen, 177);
    const auto frame = render();
    // The stroke stays white although the brush has since taken crayon 7's colour.
    EXPECT_TRUE(near(at(frame, 1990, 124), {255, 255, 255}));
}
