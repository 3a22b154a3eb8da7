/*
 * Taps close and reload on letter pages and follows the scenes that result. Close leaves a zero
 * timer that cross-fades to the menu. Reload goes through a scene of its own, which destroys the
 * page and builds it anew. The last test crosses the two and relies on the page's hide cancelling
 * the timers the registry still holds.
 */
#include "tests/book/colouring_fixture.h"

using engine::TouchPhase;

class ReloadTest : public ColouringFixture {
protected:
    void tapClose() { driver->tap(55, 1478); }
    void tapReload() { driver->tap(1993, 60); }
    int linesOf(const std::string& text) const {
        int n = 0;
        // Only a line equal to the whole text counts; the comparison adds 1 or 0.
        for (const auto& line : engine->console().lines()) n += line == text;
        return n;
    }
};

TEST_F(ReloadTest, CloseCrossFadesBackToTheMenuFromAZeroTimer) {
    for (int n : {6, 19, 24}) {
        SCOPED_TRACE(n);
        book::LetterPage& p = enterPage(n);
        tapClose();
        EXPECT_TRUE(state().timerStash.contains(std::string(p.row.closeTimerKey)));
        EXPECT_EQ(currentScene(), book::pageSceneName(n)) << "the go waits for the timer";
        // Enough for the zero timer to fire, but too short for the cross-fade to end.
        driver->wait(20);
        EXPECT_EQ(currentScene(), "page_2");
        EXPECT_TRUE(engine->scenes().isChanging()) << "a cross-fade";
        driver->wait(500);
        EXPECT_FALSE(engine->scenes().isChanging());
        EXPECT_EQ(p.view(), nullptr);
        EXPECT_EQ(engine->scenes().getScene(book::pageSceneName(n)), &p) << "the scene object is kept";
        engine.reset();
    }
}

TEST_F(ReloadTest, ReloadBuildsThePageAfreshThroughTheReloadScene) {
    book::LetterPage& p = enterPage(7);
    // Lets the test ask whether the page still exists without keeping it alive.
    const auto alive = p.lifetime();
    // Taken before any colouring, to be compared with the rebuilt page at the end.
    const auto clean = render();
    tapCrayon(7, 5);
    driver->drag(900, 400, 1200, 800, 6);
    touch(TouchPhase::Began, 1000, 600, 1);  // a finger still down
    tapReload();
    EXPECT_EQ(currentScene(), "page_reload") << "at once, without an effect";
    EXPECT_EQ(state().reloadCanvas, 0);
    EXPECT_TRUE(state().timerStash.empty());
    EXPECT_TRUE(p.canvas.lineTable.empty());
    const auto& shown = engine->scenes().getScene("page_reload")->view()->children();
    ASSERT_EQ(shown.size(), 1u);
    const auto& text = dynamic_cast<const engine::Text&>(*shown[0]);
    EXPECT_EQ(text.text(), "reloading..");
    EXPECT_DOUBLE_EQ(text.fontSize(), 48);
    EXPECT_DOUBLE_EQ(text.x(), 1024);
    EXPECT_DOUBLE_EQ(text.y(), 768);
    EXPECT_EQ(text.fill().r + text.fill().g + text.fill().b, 3.0f);

    // Together with the 20 below this brackets the delay: the reload scene still stands after 240
    // and has gone by 260.
    driver->wait(240);
    EXPECT_EQ(currentScene(), "page_reload");
    EXPECT_FALSE(alive.expired());
    driver->wait(20);
    EXPECT_EQ(linesOf("reload page_7"), 1);
    EXPECT_TRUE(alive.expired()) << "the page went with its scene object";
    ASSERT_EQ(currentScene(), "page_7");
    // Fetched again because p refers to the destroyed page and must not be used from here on.
    book::LetterPage& fresh = page(7);
    EXPECT_TRUE(fresh.canvas.strokesUnderWay.empty());
    EXPECT_EQ(fresh.canvas.brush.brushRed, 255);
    EXPECT_EQ(state().reloadCanvas, 1);
    EXPECT_EQ(state().timerStash.keys(), std::vector<std::string>{"timer_pl"});
    EXPECT_EQ(engine->scenes().getScene("page_reload")->view(), nullptr) << "removed, its scene object kept";
    EXPECT_EQ(render(), clean);
}

TEST_F(ReloadTest, ReloadsAndClosesThatCrossAreSettledByTheHide) {
    // Close, then reload before the close timer fires: the hide cancels the close.
    enterPage(8);
    tapClose();
    tapReload();
    driver->wait(300);
    EXPECT_EQ(currentScene(), "page_8");
    // Time enough for a close timer that survived the hide to show itself.
    driver->wait(1000);
    EXPECT_EQ(currentScene(), "page_8");
    EXPECT_EQ(linesOf("reload page_8"), 1);

    // Two closes: the first to fire goes to the menu, the hide cancels the second.
    tapClose();
    // Stored under the same key, so the registry now holds only the second timer and the first is
    // out of its reach.
    tapClose();
    driver->wait(600);
    EXPECT_EQ(currentScene(), "page_2");
    driver->wait(600);
    EXPECT_EQ(currentScene(), "page_2");
    EXPECT_FALSE(engine->scenes().isChanging());

    // Reloads in a row: each the same, each with a new text.
    enterPage(9);
    for (int i = 1; i <= 3; ++i) {
        tapReload();
        tapReload();  // reaches the reload scene, which takes no taps
        driver->wait(300);
        EXPECT_EQ(currentScene(), "page_9");
        // One line a round: the second tap adds none.
        EXPECT_EQ(linesOf("reload page_9"), i);
    }
}
