// The back-key exit dialog.
#include <string>
#include <vector>

#include "app/back_key.h"
#include "tests/book/book_fixture.h"

namespace {

// Checks the wording and the button order in one place. Answers count from 1 in that order: 1 is
// NO, 2 is YES.
class BackKey : public BookFixture {
protected:
    void expectExitQuestion(const engine::Alerts::Alert& alert) {
        EXPECT_EQ(alert.title, "EXIT");
        EXPECT_EQ(alert.text, "ARE YOU SURE?");
        EXPECT_EQ(alert.buttons, (std::vector<std::string>{"NO", "YES"}));
    }
};

TEST_F(BackKey, ReleasedBackAsksBeforeLeaving) {
    startBook();
    // True means the key was handled; the question comes on the release, not the press.
    EXPECT_TRUE(driver->key("back", "up"));
    ASSERT_EQ(engine->alerts().open().size(), 1u);
    expectExitQuestion(*engine->alerts().topmost());
}

TEST_F(BackKey, OtherKeysAndTheBackKeyPressedDownArePassedOn) {
    startBook();
    EXPECT_FALSE(driver->key("back", "down"));
    for (const char* name : {"a", "space", "return", "escape"}) {
        EXPECT_FALSE(driver->key(name, "down")) << name;
        EXPECT_FALSE(driver->key(name, "up")) << name;
    }
    EXPECT_TRUE(engine->alerts().empty());
    // And the handler itself, called directly.
    EXPECT_FALSE(book::onBackKey(*engine, {"back", "down"}));
    EXPECT_FALSE(book::onBackKey(*engine, {"menu", "up"}));
    EXPECT_TRUE(engine->alerts().empty());
}

TEST_F(BackKey, NoLeavesThePageExactlyAsItWas) {
    startBook();
    // Long enough for the splash's two 1000 ms timers and the change of page, so the menu is
    // current.
    driver->wait(2700);
    ASSERT_EQ(currentScene(), "page_2");
    // Taken before the question opens, to compare the page's objects and stored timers after NO.
    const auto before = driver->state();
    driver->pressKey("back");
    ASSERT_EQ(engine->alerts().open().size(), 1u);
    ASSERT_TRUE(driver->answer(1));
    EXPECT_TRUE(engine->alerts().empty());
    EXPECT_FALSE(engine->system().exitRequested());
    auto after = driver->state();
    EXPECT_EQ(after["objects"], before["objects"]);
    EXPECT_EQ(after["timerStash"], before["timerStash"]);
    EXPECT_EQ(after["scene"], "page_2");
    // The page goes on: the menu's preload still comes at 5000 ms.
    driver->wait(5100);
    // Either result proves that the preload timer fired: page_3 exists, or the console says it
    // could not be found.
    EXPECT_TRUE(engine->scenes().getScene("page_3") != nullptr ||
                engine->console().contains("scene not found: page_3"));
}

TEST_F(BackKey, OpeningTheQuestionStopsNothing) {
    startBook();
    driver->wait(500);
    driver->pressKey("back");
    // The splash still hands over at its time, under the open question.
    driver->wait(2300);
    EXPECT_EQ(currentScene(), "page_2");
    EXPECT_EQ(engine->alerts().open().size(), 1u);
}

TEST_F(BackKey, YesEndsTheAppAtOnceAndNoTimerFiresAfter) {
    startBook();
    driver->wait(500);
    driver->pressKey("back");
    ASSERT_TRUE(driver->answer(2));
    EXPECT_TRUE(engine->system().exitRequested());
    // Well past the 2000 ms after which the splash would have moved on.
    driver->wait(5000);
    // The splash's timers never fired: no hand-over to the menu.
    EXPECT_EQ(currentScene(), "page_1");
    // No scene object means the menu was not even created, which is stronger than its not being
    // current.
    EXPECT_EQ(engine->scenes().getScene("page_2"), nullptr);
}

// A second release does not reuse the open question. Answers go to the newest alert, so the older
// one is left after the first NO.
TEST_F(BackKey, EachReleaseOpensAnAlertOfItsOwn) {
    startBook();
    driver->pressKey("back");
    driver->pressKey("back");
    ASSERT_EQ(engine->alerts().open().size(), 2u);
    expectExitQuestion(engine->alerts().open()[0]);
    expectExitQuestion(engine->alerts().open()[1]);
    // The id is kept because the alert's place in the list does not identify it once another has
    // closed.
    const auto first = engine->alerts().open()[0].id;
    // "NO" closes only the alert it answers.
    ASSERT_TRUE(driver->answer(1));
    ASSERT_EQ(engine->alerts().open().size(), 1u);
    EXPECT_EQ(engine->alerts().topmost()->id, first);
    ASSERT_TRUE(driver->answer(1));
    EXPECT_TRUE(engine->alerts().empty());
    EXPECT_FALSE(engine->system().exitRequested());
}

TEST_F(BackKey, AnswersOtherThanAButtonChangeNothing) {
    startBook();
    driver->pressKey("back");
    // Closes the question without choosing a button, which must not count as YES.
    engine->alerts().cancel(engine->alerts().topmost()->id);
    EXPECT_TRUE(engine->alerts().empty());
    EXPECT_FALSE(engine->system().exitRequested());
}

TEST_F(BackKey, TappingYesOnTheScreenEndsTheApp) {
    startBook();
    driver->pressKey("back");
    // A copy, so the button's position does not depend on the alert staying open.
    const auto layout = engine->alerts().topmost()->layout;
    // Layout buttons count from 0, so YES, answer 2 elsewhere, is at index 1.
    const auto& yes = layout.buttons.at(1);
    // The middle of the button, halfway between its edges in both directions.
    driver->tap((yes.xMin + yes.xMax) / 2, (yes.yMin + yes.yMax) / 2);
    EXPECT_TRUE(engine->system().exitRequested());
}

}  // namespace
