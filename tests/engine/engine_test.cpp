#include <gtest/gtest.h>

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
        EXPECT_EQ(engine.now(), before + ms);
        EXPECT_TRUE(fired) << "a timer of " << ms << " ms after waiting " << ms << " ms";
    }
}

TEST_F(FrameLoop, TimeMovesInFramesOfASixtiethOfASecond) {
    std::vector<double> seen;
    engine.performWithDelay(0, [&] { seen.push_back(engine.now()); }, 4);
    engine.advance(50);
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
    EXPECT_EQ(log.back(), "inner at 33");
}

TEST_F(FrameLoop, TransitionsRunOnTheEngineClock) {
    auto rect = engine::Rect::make(10, 10);
    auto id = engine.fadeTo(rect, 0, 500, 500);
    engine.advance(750);
    EXPECT_DOUBLE_EQ(rect->alpha(), 0.5);
    engine.cancelTransition(id);
    engine.advance(750);
    EXPECT_DOUBLE_EQ(rect->alpha(), 0.5);
}
