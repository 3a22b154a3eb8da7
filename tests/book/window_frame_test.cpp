// What a window shows, drawn again only where it changed, is what the plain
// whole-frame render shows, through a visit as a child makes it.
#include <gtest/gtest.h>

#include <string>

#include "tests/book/colouring_fixture.h"
#include "tests/engine/window_screens.h"

namespace {

// A scaled picture copied in part may land a level or two off the whole copy.
constexpr int kTolerance = 2;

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
