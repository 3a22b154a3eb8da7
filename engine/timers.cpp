/*
 * Keeps each timer under two keys: queue_ orders ids by due time, then start order, and pending_
 * finds a timer by id. Starting and cancelling change both together. fireDue updates both before
 * it runs an action, so an action may itself start or cancel timers.
 */
#include "timers.h"

#include <set>

namespace engine {

TimerId Timers::performWithDelay(double nowMs, double delayMs, std::function<void()> action, int iterations) {
    if (delayMs < 0) delayMs = 0;
    TimerId id = nextId_++;
    Key key{nowMs + delayMs, nextSeq_++};
    queue_.emplace(key, id);
    pending_.emplace(id, std::make_pair(key, Timer{delayMs, std::move(action), iterations}));
    return id;
}

void Timers::cancel(TimerId id) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    queue_.erase(it->second.first);
    pending_.erase(it);
}

void Timers::cancelAll() {
    queue_.clear();
    pending_.clear();
}

bool Timers::isPending(TimerId id) const { return pending_.count(id) != 0; }

std::optional<double> Timers::nextDue() const {
    if (queue_.empty()) return std::nullopt;
    return queue_.begin()->first.first;
}

void Timers::fireDue(double nowMs) {
    // Only timers started before this pass may fire in it, and each at most once.
    const std::uint64_t lastSeq = nextSeq_ - 1;
    std::set<TimerId> rearmed;
    for (;;) {
        auto it = queue_.begin();
        while (it != queue_.end() && it->first.first <= nowMs &&
               (it->first.second > lastSeq || rearmed.count(it->second) != 0))
            ++it;
        if (it == queue_.end() || it->first.first > nowMs) return;
        const Key key = it->first;
        const TimerId id = it->second;
        queue_.erase(it);
        auto& entry = pending_.at(id);
        Timer timer = std::move(entry.second);
        // A count of 1 is the last round; 0 or less is never lowered, so such a timer repeats
        // until cancelled.
        const bool repeats = timer.remaining != 1;
        if (repeats) {
            // Stays pending (and cancellable from its own action) for the next round.
            if (timer.remaining > 1) --timer.remaining;
            // Counted from the due time, not from nowMs: due at 100 with delay 50 gives 150, even
            // when this pass runs at 130.
            Key next{key.first + timer.delayMs, key.second};  // keeps its start order
            rearmed.insert(id);
            entry.first = next;
            queue_.emplace(next, id);
            // A copy, since an action that cancels its own id erases the entry it would be running
            // from.
            auto action = timer.action;
            entry.second = std::move(timer);
            action();
        } else {
            pending_.erase(id);
            timer.action();
        }
    }
}

}  // namespace engine
