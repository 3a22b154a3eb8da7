#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace engine {

// A timer handle is an id; 0 is never a valid timer.
using TimerId = std::uint64_t;

// One-thread timers on the engine clock. Due timers fire in due-time order,
// then start order. A timer started while timers are firing fires on a later
// pass, never inside the handler that started it, so a 0 ms timer runs after
// the current handler has returned.
class Timers {
public:
    // iterations: 1 for one shot, 0 or less for ever.
    TimerId performWithDelay(double nowMs, double delayMs, std::function<void()> action, int iterations = 1);
    // Cancelling a fired, running, cancelled or unknown timer does nothing.
    // A repeating timer cancelled from its own action fires no more.
    void cancel(TimerId id);
    void cancelAll();
    void fireDue(double nowMs);
    bool isPending(TimerId id) const;
    // When the earliest pending timer falls due; none while no timer is pending.
    std::optional<double> nextDue() const;
    std::size_t pendingCount() const { return pending_.size(); }

private:
    struct Timer {
        double delayMs;
        std::function<void()> action;
        int remaining;  // <= 0: for ever
    };
    using Key = std::pair<double, std::uint64_t>;  // due time, start order
    std::map<Key, TimerId> queue_;
    std::map<TimerId, std::pair<Key, Timer>> pending_;
    TimerId nextId_ = 1;
    std::uint64_t nextSeq_ = 1;
};

}  // namespace engine
