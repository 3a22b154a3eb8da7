/*
 * Moves a headless engine's clock by hand and checks when timers, fades and scene effects act, and
 * which moment the engine names as its next deadline. Each test gets a fresh engine from the
 * fixture, schedules work, calls advance and compares the clock, a log or nextDeadline with times
 * worked out beforehand. Those times rest on frames of a sixtieth of a second, about 16.67 ms.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "headless_engine.h"

namespace {

class FrameLoop : public engine_testing::HeadlessEngine, public ::testing::Test {};

}  // namespace

TEST_F(FrameLoop, TheClockLandsExactlyOnWhatWasWaited) {
    for (double ms : {100.0, 250.0, 1000.0, 3000.0, 10000.0}) {
        const double before = engine.now();
        bool fired = false;
        engine.performWithDelay(ms, [&] { fired = true; });
        engine.advance(ms);
        // Compared exactly, without a tolerance: 1000 ms are 60 frames, and adding up sixty
        // rounded frame lengths could end a hair short and leave the timer unfired.
        EXPECT_EQ(engine.now(), before + ms);
        EXPECT_TRUE(fired) << "a timer of " << ms << " ms after waiting " << ms << " ms";
    }
}

TEST_F(FrameLoop, TimeMovesInFramesOfASixtiethOfASecond) {
    std::vector<double> seen;
    engine.performWithDelay(
        0, [&] { seen.push_back(engine.now()); }, 4);
    engine.advance(50);
    // A delay of 0 gives one round per frame, so 50 ms, which are three frames, leave the fourth
    // round pending.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 1000.0 / 60, 1e-9);
    EXPECT_NEAR(seen[2], 50, 1e-9);
}

TEST_F(FrameLoop, AZeroMsTimerFromAHandlerFiresOnTheNextFrame) {
    std::vector<std::string> log;
    engine.performWithDelay(10, [&] {
        log.push_back("outer");
        engine.performWithDelay(0, [&] { log.push_back("inner at " + std::to_string(int(engine.now()))); });
    });
    engine.advance(1000.0 / 60);
    EXPECT_EQ(log, std::vector<std::string>{"outer"});
    engine.advance(1000.0 / 60);
    // The outer timer of 10 ms fires in the frame at 16.67 ms, so the inner one comes at 33.33,
    // cut to 33.
    EXPECT_EQ(log.back(), "inner at 33");
}

TEST_F(FrameLoop, TransitionsRunOnTheEngineClock) {
    auto rect = engine::Rect::make(10, 10);
    auto id = engine.fadeTo(rect, 0, 500, 500);
    engine.advance(750);
    // The fade waits 500 ms and then takes 500, so at 750 it is half done.
    EXPECT_DOUBLE_EQ(rect->alpha(), 0.5);
    engine.cancelTransition(id);
    engine.advance(750);
    EXPECT_DOUBLE_EQ(rect->alpha(), 0.5);
}

// The window sleeps until the next deadline: what is scheduled decides it, and
// nothing scheduled means no deadline at all.
TEST_F(FrameLoop, TheNextDeadlineIsTheEarliestScheduledWork) {
    constexpr double frame = engine::Engine::kFrameMs;
    EXPECT_EQ(engine.nextDeadline(), std::nullopt) << "nothing scheduled";

    const auto late = engine.performWithDelay(2000, [] {});
    const auto soon = engine.performWithDelay(200, [] {});
    EXPECT_EQ(engine.nextDeadline(), engine.now() + 200) << "the earliest timer";
    engine.cancelTimer(soon);
    // The clock still stands at 0, so the delay of 2000 is also the absolute time.
    EXPECT_EQ(engine.nextDeadline(), 2000) << "a cancelled timer is no deadline";

    auto rect = engine::Rect::make(10, 10);
    engine.fadeTo(rect, 0, 500, 300);
    EXPECT_EQ(engine.nextDeadline(), engine.now() + 300) << "a delayed transition starts then";
    engine.advance(400);
    EXPECT_EQ(engine.nextDeadline(), engine.now() + frame) << "a running transition needs every frame";
    // The fade runs from 300 to 800; this takes the clock from 400 to 900.
    engine.advance(500);
    EXPECT_EQ(engine.nextDeadline(), 2000) << "the transition has ended";
    engine.cancelTimer(late);
    EXPECT_EQ(engine.nextDeadline(), std::nullopt);

    const double start = engine.now();
    engine.performWithDelay(
        250, [] {}, 3);
    engine.advance(300);
    // Rounds are due 250, 500 and 750 after start; at 300 the first is over.
    EXPECT_EQ(engine.nextDeadline(), start + 500) << "a repeating timer's next round";
}

TEST_F(FrameLoop, ASceneEffectNeedsEveryFrameUntilItEnds) {
    std::vector<std::string> log;
    for (const char* name : {"A", "B"})
        engine.scenes().registerScene(name, [&] { return std::make_unique<engine_testing::ProbeScene>(log); });
    engine.scenes().gotoScene("A");
    engine.advance(20);
    EXPECT_EQ(engine.nextDeadline(), std::nullopt);
    engine.scenes().gotoScene("B", engine::Effect::CrossFade, 200);
    EXPECT_EQ(engine.nextDeadline(), engine.now() + engine::Engine::kFrameMs);
    engine.advance(250);
    EXPECT_EQ(engine.nextDeadline(), std::nullopt);
}
