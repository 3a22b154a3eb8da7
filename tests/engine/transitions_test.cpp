/*
 * Checks opacity fades by starting them at a given time, advancing to chosen times and reading the
 * object's alpha. The arguments after the object are the target opacity, the duration and an
 * optional delay. Together the tests cover when a fade takes its starting value, which fade wins
 * on a shared object and when one stops counting as running.
 */
#include <gtest/gtest.h>

#include "engine/display.h"
#include "engine/transitions.h"

using engine::Rect;
using engine::Transitions;

TEST(Transitions, FadeIsLinearOverItsTimeAfterItsDelay) {
    Transitions transitions;
    auto rect = Rect::make(10, 10);
    auto id = transitions.fadeTo(1000, rect, 0, 400, 100);
    transitions.advance(1050);
    EXPECT_DOUBLE_EQ(rect->alpha(), 1) << "still in its delay";
    transitions.advance(1200);
    // The fade begins at 1100, so 100 of its 400 ms have passed: 1 - 100/400 = 0.75. At 1400 it is
    // 1 - 300/400 = 0.25.
    EXPECT_DOUBLE_EQ(rect->alpha(), 0.75);
    transitions.advance(1400);
    EXPECT_DOUBLE_EQ(rect->alpha(), 0.25);
    EXPECT_TRUE(transitions.isRunning(id));
    // The end was 1500; a late step must land on the target and not run past it.
    transitions.advance(1600);
    EXPECT_DOUBLE_EQ(rect->alpha(), 0);
    EXPECT_FALSE(transitions.isRunning(id));
}

TEST(Transitions, StartsFromTheOpacityTheObjectHasWhenItsDelayEnds) {
    Transitions transitions;
    auto rect = Rect::make(10, 10);
    transitions.fadeTo(0, rect, 1, 100, 100);
    rect->setAlpha(0.5);
    transitions.advance(150);
    // Halfway from 0.5 to 1. Had the opacity been taken at the fadeTo call, it would be 1
    // throughout.
    EXPECT_DOUBLE_EQ(rect->alpha(), 0.75);
}

TEST(Transitions, TimeZeroAppliesWhenStartedOrWhenItsDelayEnds) {
    Transitions transitions;
    auto rect = Rect::make(10, 10);
    // With neither duration nor delay the value is set inside the call, and the returned id is
    // already finished.
    auto now = transitions.fadeTo(0, rect, 0.2, 0);
    EXPECT_DOUBLE_EQ(rect->alpha(), 0.2);
    EXPECT_FALSE(transitions.isRunning(now));

    transitions.fadeTo(0, rect, 0.6, 0, 50);
    EXPECT_DOUBLE_EQ(rect->alpha(), 0.2);
    transitions.advance(49);
    EXPECT_DOUBLE_EQ(rect->alpha(), 0.2);
    // The delay ends at exactly 50, and that moment already counts.
    transitions.advance(50);
    EXPECT_DOUBLE_EQ(rect->alpha(), 0.6);
    EXPECT_EQ(transitions.runningCount(), 0u);
}

TEST(Transitions, TheLastStartedOnAnObjectDecides) {
    Transitions transitions;
    auto rect = Rect::make(10, 10);
    auto other = Rect::make(10, 10);
    auto first = transitions.fadeTo(0, rect, 0, 100);
    auto untouched = transitions.fadeTo(0, other, 0, 100);
    auto second = transitions.fadeTo(0, rect, 0.5, 0, 200);  // still waiting, yet it supersedes
    EXPECT_FALSE(transitions.isRunning(first));
    EXPECT_TRUE(transitions.isRunning(second));
    EXPECT_TRUE(transitions.isRunning(untouched));
    transitions.advance(100);
    // The first fade would have reached 0 by now; 1 shows it was dropped when the second was
    // started, not when the second's delay ended.
    EXPECT_DOUBLE_EQ(rect->alpha(), 1);
    EXPECT_DOUBLE_EQ(other->alpha(), 0);
    transitions.advance(200);
    EXPECT_DOUBLE_EQ(rect->alpha(), 0.5);
}

TEST(Transitions, CancelledOrOrphanedTransitionsAreDropped) {
    Transitions transitions;
    auto kept = Rect::make(10, 10);
    auto gone = Rect::make(10, 10);
    auto cancelled = transitions.fadeTo(0, kept, 0, 100);
    auto orphaned = transitions.fadeTo(0, gone, 0, 100);
    transitions.cancel(cancelled);
    // Gives up the test's reference: a pending fade must not keep its object alive.
    gone.reset();
    transitions.advance(50);
    EXPECT_DOUBLE_EQ(kept->alpha(), 1);
    EXPECT_FALSE(transitions.isRunning(orphaned));
    EXPECT_EQ(transitions.runningCount(), 0u);
    transitions.cancel(cancelled);  // twice is harmless
    // A null object is accepted, but leaves nothing running.
    EXPECT_FALSE(transitions.isRunning(transitions.fadeTo(0, nullptr, 0, 100)));
}
