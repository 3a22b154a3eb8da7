/*
 * Tests the stack of open alerts, first on its own and then inside a headless engine with a scene
 * behind it. Handlers write each answer to a log, and the tests compare whole logs, so a missing,
 * repeated or misordered answer shows up. The engine tests find where to tap from the topmost
 * alert's own layout, which ties together what is laid out, drawn and touched.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "alert_checks.h"
#include "headless_engine.h"
#include "pixels.h"

using engine::AlertAnswer;
using engine::Alerts;
using engine::TouchPhase;
using Log = std::vector<std::string>;

namespace {

// The log is held by reference and must outlive the alert; the name is copied. Pressing the third
// button of "third" adds "third clicked 3".
auto recordTo(Log& log, const std::string& name) {
    return [&log, name](const AlertAnswer& answer) {
        log.push_back(name + " " + answer.action + " " + std::to_string(answer.index));
    };
}

// Both phases come at the same point with no move between them, which makes a tap.
void tapAt(engine::Engine& engine, double x, double y) {
    engine.dispatchTouch(TouchPhase::Began, x, y);
    engine.dispatchTouch(TouchPhase::Ended, x, y);
}

double centreX(const engine::Bounds& b) { return (b.xMin + b.xMax) / 2; }
double centreY(const engine::Bounds& b) { return (b.yMin + b.yMax) / 2; }

}  // namespace

TEST(Alerts, EachIsAnsweredOnItsOwnInAnyOrder) {
    Alerts alerts;
    Log answers;
    auto first = alerts.show("First", "", {"Yes", "No"}, recordTo(answers, "first"));
    auto second = alerts.show("Second", "", {"OK"}, recordTo(answers, "second"));
    alerts.show("Third", "", {"A", "B", "C"}, recordTo(answers, "third"));
    EXPECT_NE(first, second);

    // Cancelling works on an alert in the middle of the stack and still calls its handler, with
    // the action "cancelled" and index 0.
    alerts.cancel(second);
    // Buttons are numbered from 1, so with three of them both 4 and 0 are refused. A refusal
    // leaves the alert open and its handler uncalled, which is why answering 3 still works
    // afterwards.
    EXPECT_FALSE(alerts.answerTopmost(4)) << "no such button";
    EXPECT_FALSE(alerts.answerTopmost(0));
    EXPECT_TRUE(alerts.answerTopmost(3));
    EXPECT_EQ(alerts.topmost()->title, "First");
    EXPECT_TRUE(alerts.answerTopmost(2));
    EXPECT_TRUE(alerts.empty());
    // With nothing open, answering returns false.
    EXPECT_FALSE(alerts.answerTopmost(1));
    // A stale id is ignored: the log below has no second entry for "first".
    alerts.cancel(first);  // answered already
    EXPECT_EQ(answers, (Log{"second cancelled 0", "third clicked 3", "first clicked 2"}));
}

TEST(Alerts, AHandlerMayOpenTheNextAlert) {
    Alerts alerts;
    Log answers;
    // The handler calls show on the same Alerts that is in the middle of answering, so answering
    // has to cope with its list changing during the callback.
    alerts.show("Quit?", "", {"Yes"},
                [&](const AlertAnswer&) { alerts.show("Sure?", "", {"Yes"}, recordTo(answers, "sure")); });
    EXPECT_TRUE(alerts.answerTopmost(1));
    // One alert left means "Quit?" was removed and the one its handler opened was kept.
    ASSERT_EQ(alerts.open().size(), 1u);
    EXPECT_EQ(alerts.topmost()->title, "Sure?");
}

// An engine showing a scene whose full-screen rectangle logs every touch and tap it receives, so
// input that gets past an alert leaves a trace in sceneInput.
class ModalAlerts : public engine_testing::HeadlessEngine, public ::testing::Test {
protected:
    ModalAlerts() {
        engine.scenes().registerScene("S", [this] {
            return std::make_unique<engine_testing::ProbeScene>(events, [this](engine::Group& view) {
                auto rect = engine_testing::fullScreenRect({});
                rect->onTap = [this](const engine::TapEvent&) {
                    sceneInput.push_back("tap");
                    return true;
                };
                rect->onTouch = [this](const engine::TouchEvent&) {
                    sceneInput.push_back("touch");
                    return true;
                };
                view.insert(rect);
            });
        });
        engine.scenes().gotoScene("S");
    }
    Log events, sceneInput, answers;
};

TEST_F(ModalAlerts, TapsGoToTheTopmostAlertOnly) {
    auto& alerts = engine.alerts();
    alerts.show("Below", "", {"Yes", "No"}, recordTo(answers, "below"));
    alerts.show("Above", "", {"Yes", "No"}, recordTo(answers, "above"));
    // A copy, because the alert it describes is gone after the first answer. It serves for "Below"
    // as well, whose buttons are the same.
    const auto layout = alerts.topmost()->layout;

    // Neither tap may answer or close an alert: being modal, it swallows input both around its box
    // and on its empty parts.
    tapAt(engine, 100, 100);                                   // outside the alert
    tapAt(engine, centreX(layout.box), layout.box.yMin + 10);  // on the alert, off its buttons
    EXPECT_TRUE(answers.empty());
    tapAt(engine, centreX(layout.buttons[1]), centreY(layout.buttons[1]));
    EXPECT_EQ(answers, (Log{"above clicked 2"}));
    // The same kind of tap now reaches the alert underneath, as the upper one has closed.
    tapAt(engine, centreX(layout.buttons[0]), centreY(layout.buttons[0]));
    EXPECT_EQ(answers, (Log{"above clicked 2", "below clicked 1"}));
    EXPECT_TRUE(sceneInput.empty()) << "nothing reached the scene while alerts were open";

    tapAt(engine, 100, 100);
    // This also proves that the empty log above meant something: with the alerts gone, Began and
    // Ended each give a touch, and the tap follows.
    EXPECT_EQ(sceneInput, (Log{"touch", "touch", "tap"}));
}

// Alerts block touches but not keys: the listener gets the key, its true comes back from
// dispatchKey, and the alert stays open.
TEST_F(ModalAlerts, KeysStillReachTheApp) {
    Log keys;
    engine.addKeyListener([&](const engine::KeyEvent& e) {
        keys.push_back(e.keyName + " " + e.phase);
        return true;
    });
    engine.alerts().show("Open", "", {"OK"});
    EXPECT_TRUE(engine.dispatchKey("back", "down"));
    EXPECT_EQ(keys, Log{"back down"});
    EXPECT_FALSE(engine.alerts().empty());
}

TEST_F(ModalAlerts, EachButtonAnswersATapWhereItIsDrawn) {
    using Buttons = std::vector<std::string>;
    for (const Buttons& buttons :
         {Buttons{"OK"}, Buttons{"NO", "YES"}, Buttons{"Keep this picture", "Throw it away", "Ask me later"}}) {
        // A tap on a button closes the alert, so a fresh one is shown for each button tried.
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            SCOPED_TRACE(buttons[i]);
            answers.clear();
            engine.alerts().show("Which?", "", buttons, recordTo(answers, "which"));
            // Of these sets only the three long labels are too wide for one row, so both
            // arrangements get tested.
            EXPECT_EQ(engine.alerts().topmost()->layout.stacked, buttons.size() == 3);
            // Copied, since the bounds are needed until the tap that closes the alert.
            const engine::Bounds b = engine.alerts().topmost()->layout.buttons.at(i);
            SDL_Surface* shown = engine.renderer().renderToSurface(engine.stage(true));
            ASSERT_NE(shown, nullptr);
            // The button's fill ends where its bounds end, on both sides.
            const int y = int(centreY(b));
            // For edges at 100 and 200 the inner samples are pixels 103 and 196, each with three
            // pixels between it and its edge. That keeps them clear of blending at the edge and,
            // at the button's middle height, near its sides rather than its label.
            const auto inLeft = engine_testing::pixelAt(shown, int(b.xMin) + 3, y);
            const auto outLeft = engine_testing::pixelAt(shown, int(b.xMin) - 3, y);
            const auto inRight = engine_testing::pixelAt(shown, int(b.xMax) - 4, y);
            const auto outRight = engine_testing::pixelAt(shown, int(b.xMax) + 3, y);
            SDL_FreeSurface(shown);
            EXPECT_EQ(std::tie(inLeft.r, inLeft.g, inLeft.b), std::tie(inRight.r, inRight.g, inRight.b));
            EXPECT_NE(std::tie(inLeft.r, inLeft.g, inLeft.b), std::tie(outLeft.r, outLeft.g, outLeft.b));
            EXPECT_NE(std::tie(inRight.r, inRight.g, inRight.b), std::tie(outRight.r, outRight.g, outRight.b));

            // The miss must leave the alert open, or the next tap would have nothing to answer.
            tapAt(engine, b.xMin - 6, y);  // just beside it
            EXPECT_TRUE(answers.empty());
            tapAt(engine, b.xMin + 6, y);  // just inside its edge
            // The loop counts from 0 and answers from 1, so the first button logs 1.
            EXPECT_EQ(answers, Log{"which clicked " + std::to_string(i + 1)});
            EXPECT_TRUE(engine.alerts().empty());
        }
    }
}

// Checks the drawing as well as the layout: lines may have proper bounds and still be painted past
// them, which only the pixels reveal.
TEST_F(ModalAlerts, NothingOfAnAlertIsDrawnOutsideItsBox) {
    const std::string word = "Supercalifragilisticexpialidociousness";
    std::string essay;
    for (int i = 0; i < 600; ++i) essay += "words ";
    struct Case {
        const char* what;
        std::string title, text;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {"a long title", "A title far too long for one line of the alert's box", "Exit", {"YES"}},
        {"long words", word + word, word + word + word, {"OK"}},
        {"long labels", "Choose", "", {"Keep this picture", "Throw it away", word + word}},
        {"more text than the screen holds", "Essay", essay, {"OK", "Cancel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // No handler is passed, so these alerts can be shown and cancelled without one.
        const auto id = engine.alerts().show(c.title, c.text, c.buttons);
        engine_testing::expectFits(engine.alerts().topmost()->layout, c.buttons.size());
        EXPECT_EQ(engine_testing::pixelsSpilledOutOfTheBox(engine), 0);
        // Closed before the next case, because the spill check compares against a page dimmed by a
        // single alert.
        engine.alerts().cancel(id);
    }
}
