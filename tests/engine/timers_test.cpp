/*
 * Exercises the timer queue with hand-fed times, so no test waits on a real clock. Each test
 * starts timers with a start time and a delay, then calls fireDue with chosen times and checks
 * what ran, in which order and how often. Several actions start or cancel timers while a pass is
 * running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/timers.h"

using engine::Timers;

TEST(Timers, FireInDueOrderThenStartOrder) {
    Timers timers;
    std::vector<std::string> fired;
    timers.performWithDelay(0, 20, [&] { fired.push_back("b20"); });
    timers.performWithDelay(0, 10, [&] { fired.push_back("a10"); });
    timers.performWithDelay(0, 20, [&] { fired.push_back("c20"); });
    timers.fireDue(9);
    EXPECT_TRUE(fired.empty());
    // One late pass catches up on all three: the due time 10 goes first, then the two due at 20 in
    // the order they were started.
    timers.fireDue(25);
    EXPECT_EQ(fired, (std::vector<std::string>{"a10", "b20", "c20"}));
}

TEST(Timers, CancelBeforeFiringAndAfterIsHarmless) {
    Timers timers;
    int fired = 0;
    auto a = timers.performWithDelay(0, 10, [&] { ++fired; });
    auto b = timers.performWithDelay(0, 10, [&] { ++fired; });
    timers.cancel(a);
    timers.fireDue(10);
    EXPECT_EQ(fired, 1);
    timers.cancel(b);  // already fired
    // Ids that match no pending timer are ignored.
    timers.cancel(0);
    timers.cancel(12345);
    timers.fireDue(100);
    EXPECT_EQ(fired, 1);
}

TEST(Timers, ZeroDelayTimerNeverFiresInsideItsStartersHandler) {
    Timers timers;
    std::vector<std::string> log;
    timers.performWithDelay(0, 0, [&] {
        log.push_back("outer begins");
        timers.performWithDelay(0, 0, [&] { log.push_back("inner"); });
        log.push_back("outer ends");
    });
    timers.fireDue(0);
    EXPECT_EQ(log, (std::vector<std::string>{"outer begins", "outer ends"}));
    timers.fireDue(0);
    EXPECT_EQ(log.back(), "inner");
}

TEST(Timers, CancellingARunningOneShotDoesNothing) {
    Timers timers;
    // Declared ahead of the call because the action captures it by reference; it holds the real id
    // by the time the action runs.
    engine::TimerId self = 0;
    int fired = 0;
    self = timers.performWithDelay(0, 5, [&] {
        ++fired;
        timers.cancel(self);
    });
    timers.fireDue(5);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timers.isPending(self));
}

TEST(Timers, RepeatsForItsIterationsAndStopsWhenCancelledFromItsAction) {
    Timers timers;
    int counted = 0;
    timers.performWithDelay(
        0, 10, [&] { ++counted; }, 3);
    // Rounds fall at 10, 20 and 30; the passes from 35 to 100 must add nothing.
    for (int t = 0; t <= 100; t += 5) timers.fireDue(t);
    EXPECT_EQ(counted, 3);

    int forever = 0;
    engine::TimerId id = 0;
    // Zero iterations means repeating until cancelled. Started at 100, it fires at 110, 120, 130
    // and 140, where the fourth round cancels it.
    id = timers.performWithDelay(
        100, 10,
        [&] {
            if (++forever == 4) timers.cancel(id);
        },
        0);
    for (int t = 100; t <= 300; t += 10) timers.fireDue(t);
    EXPECT_EQ(forever, 4);
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST(Timers, ARepeatingTimerKeepsItsStartOrderOnLaterRounds) {
    Timers timers;
    std::vector<std::string> fired;
    timers.performWithDelay(
        0, 10, [&] { fired.push_back("every10"); }, 2);
    timers.performWithDelay(0, 20, [&] { fired.push_back("once20"); });
    timers.fireDue(10);
    // Both are due at 20 here; the repeating one was started first and keeps that place although
    // it was rescheduled at 10.
    timers.fireDue(20);
    EXPECT_EQ(fired, (std::vector<std::string>{"every10", "every10", "once20"}));
}

TEST(Timers, ARepeatingTimerFiresAtMostOncePerPass) {
    Timers timers;
    int fired = 0;
    timers.performWithDelay(
        0, 0, [&] { ++fired; }, 0);
    // With no delay it is due again at once, so a pass that ran until nothing was due would never
    // end.
    timers.fireDue(0);
    EXPECT_EQ(fired, 1);
    timers.fireDue(0);
    EXPECT_EQ(fired, 2);
}
