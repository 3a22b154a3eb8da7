// What a window shows, drawn again only where it changed, is what the plain
// whole-frame render shows, through a visit as a child makes it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/book/colouring_fixture.h"
#include "tests/engine/pixels.h"
#include "tests/engine/window_screens.h"

namespace {

// A scaled picture copied in part may land a level or two off the whole copy.
constexpr int kTolerance = 2;

struct Size {
    int width, height;
};
constexpr Size kWindowSizes[] = {{1024, 768}, {800, 600}, {1280, 800}, {1366, 768}};

// The pixels of a band (design units) of `after` darker in some channel than
// both `before` and the mark's colour: a rim around the mark. SDL's blending
// cuts a level or three off a translucent edge.
int rimPixels(SDL_Surface* before, SDL_Surface* after, const engine::Bounds& band, int crayon) {
    const auto& row = book::crayonRow(crayon);
    const engine_testing::Rgb mark{row.red, row.green, row.blue};
    constexpr int kRounding = 3;
    const double sx = after->w / engine::kDesignWidth, sy = after->h / engine::kDesignHeight;
    int rim = 0;
    for (int y = int(band.yMin * sy); y < int(band.yMax * sy); ++y)
        for (int x = int(band.xMin * sx); x < int(band.xMax * sx); ++x) {
            const auto page = engine_testing::pixelAt(before, x, y), now = engine_testing::pixelAt(after, x, y);
            if (now.r < std::min(page.r, mark.r) - kRounding || now.g < std::min(page.g, mark.g) - kRounding ||
                now.b < std::min(page.b, mark.b) - kRounding)
                ++rim;
        }
    return rim;
}

}  // namespace

class WindowFrame : public ColouringFixture {
protected:
    void SetUp() override {
        startBook();
        screens = std::make_unique<engine_testing::WindowScreens>(*engine);
    }
    // Time passes frame by frame; the windows look every `every` ms.
    void watch(const std::string& what, double ms, double every = 100) {
        for (double t = every; t <= ms; t += every) {
            driver->wait(every);
            ASSERT_LE(screens->presentAndCompare(), kTolerance) << what << ", " << t << " ms in";
        }
    }
    void looksRight(const std::string& what) { ASSERT_LE(screens->presentAndCompare(), kTolerance) << what; }

    // A finger's zigzag: from (x, y) a step on each move, every other move
    // out to the side by the swing.
    struct Zigzag {
        double x, y, stepX, stepY, swingX, swingY;
    };
    void zigzag(const Zigzag& z, int moves, const std::function<void(int)>& afterMove = {}) {
        auto at = [&](engine::TouchPhase phase, int move) {
            const int out = move % 2;
            touch(phase, z.x + z.stepX * move + z.swingX * out, z.y + z.stepY * move + z.swingY * out);
        };
        at(engine::TouchPhase::Began, 0);
        for (int move = 1; move <= moves; ++move) {
            at(engine::TouchPhase::Moved, move);
            if (afterMove) afterMove(move);
        }
        at(engine::TouchPhase::Ended, moves);
    }

    std::unique_ptr<engine_testing::WindowScreens> screens;
};

TEST_F(WindowFrame, ShowsTheWholeFrameThroughAVisit) {
    looksRight("the splash");
    watch("the flip to the menu", 3000);
    ASSERT_TRUE(driver->tapObject("bnt2"));
    watch("the cross-fade to the letter", 800, 50);
    ASSERT_EQ(currentScene(), "page_5");  // its letter stays above the paint

    tapCrayon(5, 10);
    looksRight("a crayon taken");
    // Strokes across the letter, looked at after every move of the second.
    for (int stroke = 0; stroke < 3; ++stroke) {
        const double y = 500 + 90.0 * stroke;
        touch(engine::TouchPhase::Began, 800, y);
        for (int step = 1; step <= 25; ++step) {
            touch(engine::TouchPhase::Moved, 800 + 18.0 * step, y + (step % 2) * 30);
            if (stroke == 1) looksRight("stroke " + std::to_string(stroke) + ", move " + std::to_string(step));
        }
        touch(engine::TouchPhase::Ended, 1250, y);
        looksRight("stroke " + std::to_string(stroke) + " ended");
    }
    // Two fingers at once, far apart.
    touch(engine::TouchPhase::Began, 900, 1000, 1);
    touch(engine::TouchPhase::Began, 1200, 300, 2);
    touch(engine::TouchPhase::Moved, 950, 1010, 1);
    touch(engine::TouchPhase::Moved, 1150, 320, 2);
    looksRight("two fingers");
    touch(engine::TouchPhase::Ended, 950, 1010, 1);
    touch(engine::TouchPhase::Ended, 1150, 320, 2);

    driver->pressKey("back");
    watch("the exit question", 200);
    ASSERT_TRUE(driver->answer(1));
    watch("the question gone", 200);

    ASSERT_TRUE(driver->tapObject("zrn_reaload"));
    watch("the reload", 1000);
    ASSERT_TRUE(driver->tapObject("zrn_xbtn"));
    watch("the cross-fade back to the menu", 1000, 50);
}

// Light marks scaled to a window are as the whole-frame render shows them:
// no pixel at their edges darker than both the mark and the page below it.
// White is the brush on every page entry.
TEST_F(WindowFrame, LightMarksHaveNoDarkRimAtAnySize) {
    enterPage(5);
    struct Mark {
        int crayon;
        Zigzag path;
        engine::Bounds band;
    };
    const Mark marks[] = {{14, {760, 610, 23, 0, 0, 80}, {740, 590, 1290, 710}},      // white, in the letter's inside
                          {13, {701, 930, 23.5, 0, 0, 90}, {680, 910, 1290, 1040}}};  // yellow, over the page
    std::vector<Size> sizes(std::begin(kWindowSizes), std::end(kWindowSizes));
    sizes.push_back({int(engine::kDesignWidth), int(engine::kDesignHeight)});
    std::vector<SDL_Surface*> before;
    before.reserve(sizes.size());
    for (const Size& size : sizes)
        before.push_back(engine->renderer().renderToSurface(engine->stage(false), size.width, size.height));
    for (const Mark& mark : marks) {
        tapCrayon(5, mark.crayon);
        zigzag(mark.path, 24);
    }
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        SDL_Surface* after = engine->renderer().renderToSurface(engine->stage(false), sizes[i].width, sizes[i].height);
        for (const Mark& mark : marks)
            EXPECT_EQ(rimPixels(before[i], after, mark.band, mark.crayon), 0)
                << "crayon " << mark.crayon << " at " << sizes[i].width << " x " << sizes[i].height;
        SDL_FreeSurface(after);
        SDL_FreeSurface(before[i]);
    }
}

// Painted a segment a frame, at any size of window and at the places a finger
// gives (not whole design units), the window shows just what a whole frame
// does: the paint is drawn to the window one way for the life of a size, the
// letter above it on page 4 too.
TEST_F(WindowFrame, StrokesAtAnySizeAndPlaceShowAsTheWholeFrame) {
    struct Canvas {
        int page;
        Zigzag path;  // across it, over the letter's edges
    };
    for (const Canvas canvas :
         {Canvas{5, {700.37, 500.61, 23.31, 0, 0, 79.7}}, Canvas{4, {945.29, 250.43, 0, 37.9, 150.3, 0}}}) {
        enterPage(canvas.page);
        tapCrayon(canvas.page, 1);
        for (const Size& size : kWindowSizes) {
            const std::string where = "page " + std::to_string(canvas.page) + " at " + std::to_string(size.width) +
                                      " x " + std::to_string(size.height);
            engine_testing::WindowScreens window(*engine, size.width, size.height);
            ASSERT_EQ(window.presentAndCompare(), 0) << where;
            int firstOff = 0;  // the first move after which the window shows otherwise
            zigzag(canvas.path, 24, [&](int move) {
                if (window.presentAndCompare() != 0 && firstOff == 0) firstOff = move;
            });
            EXPECT_EQ(firstOff, 0) << where;
            EXPECT_EQ(window.presentAndCompare(), 0) << where << ", the stroke ended";
            page(canvas.page).canvas.clearStrokes();
        }
    }
}
