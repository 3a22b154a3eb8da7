// The book state's registries and their cancel operations.
#include <memory>

#include "core/book_state.h"
#include "tests/book/book_fixture.h"

namespace {

class Registries : public BookFixture {
protected:
    void SetUp() override { startEngine(options()); }
    // Counts the firings in the caller's variable, which must outlive the timer. An empty key
    // leaves the timer out of the registry, where cancelAllTimers cannot find it.
    engine::TimerId timer(const std::string& key, double ms, int& fired) {
        const auto id = engine->performWithDelay(ms, [&fired] { ++fired; });
        if (!key.empty()) state().timerStash.store(key, id);
        return id;
    }
};

TEST_F(Registries, StoringUnderAKeyReplacesItsHandle) {
    book::Registry<engine::TimerId> registry;
    registry.store("newTimer_652", 1);
    registry.store("newTimer_652", 2);
    registry.store("timer_pl", 3);
    EXPECT_EQ(registry.size(), 2u);
    EXPECT_EQ(registry.at("newTimer_652"), 2u);
    EXPECT_EQ(registry.at("timer_pl"), 3u);
    // An unknown key gives 0 and does not throw.
    EXPECT_EQ(registry.at("absent"), 0u);
    EXPECT_EQ(registry.keys(), (std::vector<std::string>{"newTimer_652", "timer_pl"}));
}

TEST_F(Registries, CancelAllTimersCancelsOnlyWhatTheRegistryHoldsNow) {
    int earlier = 0, later = 0, other = 0;
    timer("timer_843", 1000, earlier);  // replaced below: out of the registry's reach
    timer("timer_843", 1000, later);
    timer("timer_pl", 5000, other);
    state().cancelAllTimers(*engine);
    EXPECT_TRUE(state().timerStash.empty());
    // Longer than the longest delay, 5000, so a timer that escaped the cancel would have counted
    // by now.
    driver->wait(6000);
    // The second store under timer_843 replaced only the handle; the first timer itself kept
    // running.
    EXPECT_EQ(earlier, 1);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(other, 0);
}

TEST_F(Registries, ATimerWithoutAKeyIsNeverCancelled) {
    int unkeyed = 0, keyed = 0;
    timer("", 250, unkeyed);
    timer("timer_next", 250, keyed);
    state().cancelAllTimers(*engine);
    // Both timers are due at 250, so only the missing key can make the difference.
    driver->wait(300);
    EXPECT_EQ(unkeyed, 1);
    EXPECT_EQ(keyed, 0);
}

TEST_F(Registries, CancellingAnEmptyRegistryLeavesAnEmptyOne) {
    ASSERT_TRUE(state().timerStash.empty());
    state().cancelAllTimers(*engine);
    EXPECT_TRUE(state().timerStash.empty());
}

TEST_F(Registries, FiredHandlesStayUntilTheRegistryIsReplaced) {
    int fired = 0;
    const auto id = timer("timer_hide", 0, fired);
    driver->wait(50);
    EXPECT_EQ(fired, 1);
    // Firing does not take the handle out of the registry.
    EXPECT_EQ(state().timerStash.at("timer_hide"), id);
    state().cancelAllTimers(*engine);  // cancelling a fired timer does nothing
    EXPECT_FALSE(state().timerStash.contains("timer_hide"));
}

TEST_F(Registries, ATimerWhoseActionCancelsTheRegistryIsUnharmed) {
    int after = 0;
    const auto id = engine->performWithDelay(100, [&] {
        state().cancelAllTimers(*engine);  // as a page's hide does from its own timer
        ++after;
    });
    // Stored before the driver lets time pass, so at 100 the registry holds the very timer whose
    // action empties it.
    state().timerStash.store("newTimer_193", id);
    driver->wait(200);
    // The action runs on past the cancel of its own timer, and runs once.
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(state().timerStash.empty());
}

TEST_F(Registries, TransitionsKeepOneHandlePerKeyAndCancelAllTransitionsEmptiesThem) {
    auto object = engine::Rect::make(10, 10);
    for (int i = 0; i < 6; ++i) state().trans.store("newTransition_335", engine->fadeTo(object, i % 2, 1000));
    state().trans.store("newTransition_459", engine->fadeTo(engine::Rect::make(1, 1), 0, 1000));
    // Six stores under one key count as one entry, the store under 459 as the other.
    EXPECT_EQ(state().trans.size(), 2u);  // bounded by the distinct keys
    state().cancelAllTransitions(*engine);
    EXPECT_TRUE(state().trans.empty());
    // Read after the cancel and compared once the full 1000 of the fade have passed, so any
    // further step of it would show.
    const double alpha = object->alpha();
    driver->wait(1100);
    EXPECT_EQ(object->alpha(), alpha);  // the transition stored last was cancelled
}

TEST_F(Registries, HandlesOutliveTheirObjectsWithoutHarm) {
    {
        // The test's own reference ends with this block, before the fade's 500 are over.
        auto object = engine::Rect::make(10, 10);
        state().trans.store("newTransition_622", engine->fadeTo(object, 1, 500));
    }
    driver->wait(600);  // the object is gone; its handle is a plain id
    EXPECT_TRUE(state().trans.contains("newTransition_622"));
    // The handle still stored names a transition whose object is gone, and the cancel must cope
    // with that.
    state().cancelAllTransitions(*engine);
    EXPECT_TRUE(state().trans.empty());
}

}  // namespace
