/*
 * Sends touches and keys into a headless engine and checks which objects hear them, in what order,
 * and what happens when a scene changes or an alert opens in between. The tests build scenes of
 * 200 x 200 squares whose listeners write to a log, dispatch the phases of a touch one by one and
 * compare the whole log, so a surplus, missing or misplaced event fails too. Touch events and taps
 * are separate: onTouch hears the single phases, while onTap hears a finished touch that stayed
 * near its start.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "headless_engine.h"

using engine::DisplayObject;
using engine::Effect;
using engine::Group;
using engine::Rect;
using engine::TouchPhase;
using engine_testing::ProbeScene;
using Log = std::vector<std::string>;

namespace {

// A square placed here covers x 900 to 1100 and y 600 to 800, since positions name the centre.
constexpr double kX = 1000, kY = 700;  // where every test taps

// The name is what the listeners log, so it should be unique within a view.
std::shared_ptr<Rect> square(const std::string& name, double x = kX, double y = kY) {
    auto rect = Rect::make(200, 200);
    rect->setName(name);
    rect->setPosition(x, y);
    return rect;
}

// Each object logs its name when tapped and answers handled.
void logTaps(DisplayObject& object, Log& log, bool handled = true) {
    // The name is copied at this moment, so setName has to come before logTaps. The log is held by
    // reference and must outlive the object.
    object.onTap = [&log, name = object.name(), handled](const engine::TapEvent&) {
        log.push_back(name);
        return handled;
    };
}

class Input : public engine_testing::HeadlessEngine, public ::testing::Test {
protected:
    // Shows a scene whose view build fills.
    Group& showScene(const std::function<void(Group&)>& build) {
        // The scene writes its own events to events, apart from taps, so tests that compare taps
        // are not disturbed by create and show entries.
        engine.scenes().registerScene("S", [this, build] { return std::make_unique<ProbeScene>(events, build); });
        engine.scenes().gotoScene("S");
        // A change without an effect is complete when gotoScene returns, so the view exists here
        // and no advance is needed.
        return *engine.scenes().currentScene()->view();
    }
    // Begins and ends at the same point with the same finger, so distance cannot spoil the tap.
    // Both calls run at once, without moving the clock.
    void tap(double x = kX, double y = kY, std::int64_t finger = 0) {
        engine.dispatchTouch(TouchPhase::Began, x, y, finger);
        engine.dispatchTouch(TouchPhase::Ended, x, y, finger);
    }
    Log taps, events;
};

struct HitCase {
    const char* what;
    std::function<void(Group& view, Log& taps)> addOnTop;  // above a "base" that takes taps
    // Names in the order in which the listeners were called, including those that declined the
    // tap.
    Log expected;
};

// Each case adds its objects above the same base, so "base" in the log means that the tap was let
// through.
class TapHits : public Input, public ::testing::WithParamInterface<HitCase> {};

}  // namespace

TEST_P(TapHits, GoesToTheTopmostObjectThatTakesIt) {
    showScene([this](Group& v) {
        auto base = square("base");
        logTaps(*base, taps);
        // Goes in first, because objects inserted later lie on top.
        v.insert(base);
        GetParam().addOnTop(v, taps);
    });
    tap();
    EXPECT_EQ(taps, GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TapHits,
    ::testing::Values(HitCase{"topmost with a listener",
                              [](Group& v, Log& log) {
                                  auto top = square("top");
                                  logTaps(*top, log);
                                  v.insert(top);
                              },
                              {"top"}},
                      HitCase{"opacity 0 lets through",
                              [](Group& v, Log& log) {
                                  auto top = square("top");
                                  // The listener stays attached, so only the opacity can keep it
                                  // from hearing the tap.
                                  top->setAlpha(0);
                                  logTaps(*top, log);
                                  v.insert(top);
                              },
                              {"base"}},
                      HitCase{"opacity 0.01 is hit",
                              [](Group& v, Log& log) {
                                  auto top = square("top");
                                  // Almost invisible but not 0: the limit is exactly 0, not some
                                  // small threshold.
                                  top->setAlpha(0.01);
                                  logTaps(*top, log);
                                  v.insert(top);
                              },
                              {"top"}},
                      HitCase{"no listener lets through", [](Group& v, Log&) { v.insert(square("top")); }, {"base"}},
                      HitCase{"a listener that does not handle it lets through",
                              [](Group& v, Log& log) {
                                  auto top = square("top");
                                  // Declines the tap, so its name is logged and the search still
                                  // goes on to the base.
                                  logTaps(*top, log, false);
                                  v.insert(top);
                              },
                              {"top", "base"}},
                      HitCase{"invisible lets through",
                              [](Group& v, Log& log) {
                                  auto top = square("top");
                                  top->setVisible(false);
                                  logTaps(*top, log);
                                  v.insert(top);
                              },
                              {"base"}},
                      HitCase{"elsewhere lets through",
                              [](Group& v, Log& log) {
                                  // Covers x 1200 to 1400, well beside the tap at 1000.
                                  auto top = square("top", kX + 300, kY);
                                  logTaps(*top, log);
                                  v.insert(top);
                              },
                              {"base"}},
                      HitCase{"a child in a transparent group lets through",
                              [](Group& v, Log& log) {
                                  auto group = Group::make();
                                  // The child's own alpha is untouched, so the hit test has to
                                  // take the opacity of its group into account.
                                  group->setAlpha(0);
                                  auto child = square("child");
                                  logTaps(*child, log);
                                  group->insert(child);
                                  v.insert(group);
                              },
                              {"base"}},
                      HitCase{"a child in a moved, scaled group is hit where it shows",
                              [](Group& v, Log& log) {
                                  auto group = Group::make();
                                  // Without the group's position the child would lie around x 50,
                                  // y 0, far from the tap. The hit test therefore has to apply the
                                  // group's move and scale.
                                  group->setPosition(kX, kY);
                                  group->setScale(2, 2);
                                  auto child = square("child", 50, 0);  // shows over kX..kX + 300
                                  logTaps(*child, log);
                                  group->insert(child);
                                  v.insert(group);
                              },
                              {"child"}},
                      HitCase{"a group with a listener takes taps on its children",
                              [](Group& v, Log& log) {
                                  auto group = Group::make();
                                  group->setName("group");
                                  // The child has no listener; it only supplies the area in which
                                  // the group can be hit.
                                  group->insert(square("child"));
                                  logTaps(*group, log);
                                  v.insert(group);
                              },
                              {"group"}},
                      HitCase{"a group is not hit between its children",
                              [](Group& v, Log& log) {
                                  auto group = Group::make();
                                  group->setName("group");
                                  // The two squares cover x 600 to 800 and 1200 to 1400. The tap
                                  // at 1000 lies inside the group's outline but on neither of
                                  // them.
                                  group->insert(square("left", kX - 300, kY));
                                  group->insert(square("right", kX + 300, kY));
                                  logTaps(*group, log);
                                  v.insert(group);
                              },
                              {"base"}},
                      HitCase{"a child's listener comes before its group's",
                              [](Group& v, Log& log) {
                                  auto group = Group::make();
                                  group->setName("group");
                                  auto child = square("child");
                                  // By declining, the child lets the tap rise to its group, and
                                  // the log shows the order of the two.
                                  logTaps(*child, log, false);
                                  group->insert(child);
                                  logTaps(*group, log);
                                  v.insert(group);
                              },
                              {"child", "group"}}),
    [](const ::testing::TestParamInfo<HitCase>& hitCase) {
        // GoogleTest accepts only letters, digits and underscores here and needs unique names, so
        // two cases must not differ in punctuation alone. "opacity 0.01 is hit" becomes
        // opacity_0_01_is_hit.
        std::string name;
        for (const char* c = hitCase.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST_F(Input, AFingerThatMovesFarIsNoTap) {
    showScene([this](Group& v) {
        auto base = square("base");
        logTaps(*base, taps);
        v.insert(base);
    });
    engine.dispatchTouch(TouchPhase::Began, kX, kY, 3);
    // The finger returns to its start before it lifts, so comparing only the first and last points
    // would still take this for a tap.
    engine.dispatchTouch(TouchPhase::Moved, kX + 60, kY, 3);
    engine.dispatchTouch(TouchPhase::Ended, kX, kY, 3);
    // The second finger does not move at all; being cancelled is enough to prevent the tap.
    engine.dispatchTouch(TouchPhase::Began, kX, kY, 4);
    engine.dispatchTouch(TouchPhase::Cancelled, kX, kY, 4);
    EXPECT_TRUE(taps.empty());
    engine.dispatchTouch(TouchPhase::Began, kX, kY, 5);
    // A move of 10 is tolerated where one of 60 was not. Each attempt uses a new finger number, so
    // nothing carries over from the one before.
    engine.dispatchTouch(TouchPhase::Moved, kX + 10, kY, 5);
    engine.dispatchTouch(TouchPhase::Ended, kX + 10, kY, 5);
    EXPECT_EQ(taps, Log{"base"}) << "a small wobble still taps";
}

TEST_F(Input, TouchesGoToTheObjectUnderTheFingerWithoutFocus) {
    Log touches;
    showScene([&touches](Group& v) {
        for (auto [name, x] : {std::pair{"left", 500.0}, std::pair{"right", 1500.0}}) {
            // The squares cover x 400 to 600 and 1400 to 1600, so a finger at 1000 is over
            // neither.
            auto rect = square(name, x, kY);
            rect->onTouch = [&touches, name = std::string(name)](const engine::TouchEvent& e) {
                // xStart belongs to the finger, not to the object: the right square reports 500
                // for a touch that slid over from the left one.
                touches.push_back(name + " " + engine::toString(e.phase) + " from " + std::to_string(int(e.xStart)) +
                                  " finger " + std::to_string(e.finger));
                return true;
            };
            v.insert(rect);
        }
    });
    engine.dispatchTouch(TouchPhase::Began, 500, kY, 2);
    engine.dispatchTouch(TouchPhase::Moved, 1000, kY, 2);  // over nothing
    // Only the right square hears this move. The left one, where the touch began, does not hold on
    // to the finger.
    engine.dispatchTouch(TouchPhase::Moved, 1500, kY, 2);
    engine.dispatchTouch(TouchPhase::Began, 1510, kY, 9);
    engine.dispatchTouch(TouchPhase::Ended, 1500, kY, 2);
    EXPECT_EQ(touches, (Log{"left began from 500 finger 2", "right moved from 500 finger 2",
                            "right began from 1510 finger 9", "right ended from 500 finger 2",
                            "left ended from 500 finger 2"}));  // the end reaches every object that heard the touch
}

TEST_F(Input, NoInputReachesALeavingSceneOrAnEnteringOneBeforeItsShowDid) {
    Log reached;
    // Returns a build function that runs later, when the scene is created. By then the parameter
    // of fill is gone, so the inner lambda holds a copy of name.
    auto fill = [&reached](const std::string& name) {
        return [&reached, name](Group& v) {
            auto rect = engine_testing::fullScreenRect({});
            rect->onTap = [&reached, name](const engine::TapEvent&) {
                reached.push_back(name + " tap");
                return true;
            };
            rect->onTouch = [&reached, name](const engine::TouchEvent&) {
                reached.push_back(name + " touch");
                return true;
            };
            v.insert(rect);
        };
    };
    // Every event of either scene tries a tap in the middle of it.
    auto tapDuring = [this, &reached](const std::string& event) {
        // Logged before the tap, so input that gets through stands right after the event during
        // which it was sent.
        reached.push_back(event);
        // Sent from inside the scene's own event, so the engine has to cope with input in the
        // middle of a scene change.
        tap();
    };
    auto& scenes = engine.scenes();
    scenes.registerScene("A", [&] { return std::make_unique<ProbeScene>(events, fill("A"), tapDuring); });
    scenes.registerScene("B", [&] { return std::make_unique<ProbeScene>(events, fill("B"), tapDuring); });
    scenes.gotoScene("A");
    // Drops what was logged while A came in; only the change to B is compared.
    reached.clear();
    scenes.gotoScene("B", Effect::CrossFade, 300);
    // Half of the 300 ms effect is over: both scenes are in view, and the tap that follows must
    // reach neither.
    engine.advance(150);
    tap();
    engine.advance(150);
    // The input at the end comes from the tap sent during B.show.did: two touches for Began and
    // Ended, then the tap. The earlier events and the tap halfway through leave no input behind.
    EXPECT_EQ(reached, (Log{"B.create", "A.hide.will", "B.show.will", "A.hide.did", "B.show.did", "B touch", "B touch",
                            "B tap"}));
}

TEST_F(Input, KeyListenersAreAskedInOrderUntilOneHandlesTheKey) {
    Log heard;
    engine.addKeyListener([&](const engine::KeyEvent& e) {
        heard.push_back("first " + e.keyName);
        // Handles only "a", so "a" stops here and "b" goes on to the second listener.
        return e.keyName == "a";
    });
    engine.addKeyListener([&](const engine::KeyEvent& e) {
        heard.push_back("second " + e.keyName);
        return false;
    });
    EXPECT_TRUE(engine.dispatchKey("a", "down"));
    // False because both listeners declined, which tells the caller that the key is still
    // unhandled.
    EXPECT_FALSE(engine.dispatchKey("b", "down"));
    EXPECT_EQ(heard, (Log{"first a", "first b", "second b"}));
}

TEST_F(Input, ATapThatLeavesASceneIsNotATapOnTheNext) {
    auto& scenes = engine.scenes();
    scenes.registerScene("A", [&] {
        return std::make_unique<ProbeScene>(events, [&](Group& v) {
            auto leave = square("leave");
            leave->onTouch = [&](const engine::TouchEvent& e) {
                // Changes the scene while the lift is still being dispatched. When the engine
                // comes to decide about a tap, B's square already lies under the finger.
                if (e.phase == TouchPhase::Ended) scenes.gotoScene("B");
                return true;
            };
            v.insert(leave);
        });
    });
    scenes.registerScene("B", [&] {
        return std::make_unique<ProbeScene>(events, [&](Group& v) {
            auto stay = square("stay");
            logTaps(*stay, taps);
            v.insert(stay);
        });
    });
    scenes.gotoScene("A");
    tap();
    EXPECT_EQ(scenes.currentSceneName(), "B");
    EXPECT_TRUE(taps.empty()) << "the finger began on A";
    // The same finger number again, but this touch begins on B, so it counts as a tap there.
    tap();
    EXPECT_EQ(taps, Log{"stay"});
}

namespace {

// Rectangles that log every touch they hear as "name phase finger".
class TouchEnds : public Input {
protected:
    // Copies the name when called, so the square must already have one. With handled false, the
    // touch goes on to what lies below.
    void logTouches(const std::shared_ptr<Rect>& rect, bool handled = true) {
        rect->onTouch = [this, name = rect->name(), handled](const engine::TouchEvent& e) {
            heard.push_back(name + " " + engine::toString(e.phase) + " " + std::to_string(e.finger));
            return handled;
        };
    }
    void showTwoSquares() {
        showScene([this](Group& v) {
            for (auto [name, x] : {std::pair{"left", 500.0}, std::pair{"right", 1500.0}}) {
                // The centres are at 500 and 1500 with a half width of 100, so x 1000 hits
                // nothing.
                auto rect = square(name, x, kY);
                logTouches(rect);
                v.insert(rect);
            }
        });
    }
    // Kept apart from events, so it holds touches unless a test adds scene events to it on
    // purpose.
    Log heard;
};

}  // namespace

TEST_F(TouchEnds, EveryObjectThatHeardATouchHearsItsEndOnce) {
    showTwoSquares();
    engine.dispatchTouch(TouchPhase::Began, 500, kY, 1);
    engine.dispatchTouch(TouchPhase::Moved, 1000, kY, 1);  // over nothing
    engine.dispatchTouch(TouchPhase::Moved, 1500, kY, 1);
    // No square lies under the lift, yet both hear it, in the order in which they first heard the
    // touch.
    engine.dispatchTouch(TouchPhase::Ended, 1000, kY, 1);  // lifted over nothing
    engine.dispatchTouch(TouchPhase::Moved, 1500, kY, 2);  // slid in: its start was never seen
    // Hearing a move is enough to be owed an end, even if the touch's start was not seen.
    engine.dispatchTouch(TouchPhase::Cancelled, 1500, kY, 2);
    engine.dispatchTouch(TouchPhase::Began, 500, kY, 3);
    engine.dispatchTouch(TouchPhase::Ended, 500, kY, 3);
    // The engine has forgotten this touch after its first end, so a repeated lift adds nothing to
    // the log.
    engine.dispatchTouch(TouchPhase::Ended, 1000, kY, 1);  // already over: nobody hears it again
    EXPECT_EQ(heard, (Log{"left began 1", "right moved 1", "left ended 1", "right ended 1", "right moved 2",
                          "right cancelled 2", "left began 3", "left ended 3"}));
}

TEST_F(TouchEnds, AnObjectBelowOneThatHandledTheTouchHearsNothing) {
    showScene([this](Group& v) {
        auto below = square("below");
        logTouches(below);
        v.insert(below);
        auto above = square("above");
        // Returns handled, which keeps the touch from the square below, although both cover the
        // same place.
        logTouches(above);
        v.insert(above);
    });
    engine.dispatchTouch(TouchPhase::Began, kX, kY, 1);
    // Lifted far outside both squares. The upper one still hears the end because it heard the
    // start; the lower one is owed nothing.
    engine.dispatchTouch(TouchPhase::Ended, 0, 0, 1);
    EXPECT_EQ(heard, (Log{"above began 1", "above ended 1"}));
}

TEST_F(TouchEnds, AFingerThatComesDownAgainEndsItsEarlierTouchFirst) {
    showTwoSquares();
    engine.dispatchTouch(TouchPhase::Began, 500, kY, 1);
    engine.dispatchTouch(TouchPhase::Began, 1500, kY, 1);  // its lift was lost
    // The cancel comes before the new start, so a listener that tracks fingers by number can drop
    // the old touch first.
    EXPECT_EQ(heard, (Log{"left began 1", "left cancelled 1", "right began 1"}));
}

TEST_F(TouchEnds, ATouchLiftedUnderAnAlertStillEnds) {
    showTwoSquares();
    engine.dispatchTouch(TouchPhase::Began, 500, kY, 1);
    engine.alerts().show("Title", "Text", {"OK"});
    // The alert keeps this move from the right square, so the lift is not owed to it and does not
    // appear for it either.
    engine.dispatchTouch(TouchPhase::Moved, 1500, kY, 1);
    // The end still reaches the left square, which would otherwise wait for a finger that is long
    // gone.
    engine.dispatchTouch(TouchPhase::Ended, 1500, kY, 1);
    EXPECT_EQ(heard, (Log{"left began 1", "left ended 1"}));
}

TEST_F(TouchEnds, TouchesUnderWayAreCancelledWhenTheirSceneStartsToLeave) {
    auto& scenes = engine.scenes();
    scenes.registerScene("A", [&] {
        return std::make_unique<ProbeScene>(
            events,
            [&](Group& v) {
                auto rect = square("canvas");
                logTouches(rect);
                // The scene's events go into the same log as its touches, so their relative order
                // can be compared.
                v.insert(rect);
            },
            [&](const std::string& event) { heard.push_back(event); });
    });
    // B logs only to events, so the comparison shows nothing but what A and its square hear.
    scenes.registerScene("B", [&] { return std::make_unique<ProbeScene>(events); });
    scenes.gotoScene("A");
    heard.clear();
    engine.dispatchTouch(TouchPhase::Began, kX, kY, 1);
    engine.dispatchTouch(TouchPhase::Began, kX, kY, 2);
    // Finger 2 is finished before the change, so only finger 1 has anything left to cancel.
    engine.dispatchTouch(TouchPhase::Ended, kX, kY, 2);
    scenes.gotoScene("B", Effect::CrossFade, 300);
    // Outlasts the 300 ms effect, so the change to B is complete.
    engine.advance(400);
    engine.dispatchTouch(TouchPhase::Ended, kX, kY, 1);  // nothing of A hears the lift
    scenes.gotoScene("A");
    // Finger 1 was cancelled and then lifted over B, so this counts as a touch that slid in
    // without a start.
    engine.dispatchTouch(TouchPhase::Moved, kX, kY, 1);
    // The cancel comes before A.hide.will, so the square is done with its touch before its scene
    // hears that it is leaving. There is no A.create on the way back: A shows the view it already
    // had.
    EXPECT_EQ(heard, (Log{"canvas began 1", "canvas began 2", "canvas ended 2", "canvas cancelled 1", "A.hide.will",
                          "A.hide.did", "A.show.will", "A.show.did", "canvas moved 1"}));
}
