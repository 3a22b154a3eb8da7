/*
 * Each fade is a tween in one map. fadeTo steps a new tween at once and stores it only if that did
 * not finish it; advance steps the stored ones and then erases those that are done.
 */
#include "transitions.h"

#include <algorithm>
#include <vector>

#include "display.h"

namespace engine {

TransitionId Transitions::fadeTo(double nowMs, const std::shared_ptr<DisplayObject>& object, double alpha,
                                 double timeMs, double delayMs) {
    TransitionId id = nextId_++;
    if (!object) return id;
    // An older fade stops here, even when the new one is delayed, so the opacity holds still until
    // the new start.
    for (auto it = running_.begin(); it != running_.end();) {
        auto other = it->second.object.lock();
        if (!other || other == object) it = running_.erase(it);
        else ++it;
    }
    Tween tween{object, nowMs + std::max(0.0, delayMs), std::max(0.0, timeMs), 0, alpha};
    if (!step(tween, nowMs)) running_.emplace(id, tween);
    return id;
}

void Transitions::cancel(TransitionId id) { running_.erase(id); }
void Transitions::cancelAll() { running_.clear(); }

bool Transitions::step(Tween& tween, double nowMs) {
    auto object = tween.object.lock();
    if (!object) return true;
    if (nowMs < tween.startMs) return false;
    // The starting opacity is read at the first step past the delay, not in fadeTo.
    if (!tween.started) {
        tween.started = true;
        tween.from = object->alpha();
    }
    // With startMs 100 and timeMs 200, nowMs 150 gives 0.25, so a fade from 1 to 0 sets 0.75.
    const double progress = tween.timeMs <= 0 ? 1.0 : std::min(1.0, (nowMs - tween.startMs) / tween.timeMs);
    object->setAlpha(tween.from + (tween.to - tween.from) * progress);
    return progress >= 1.0;
}

std::optional<double> Transitions::nextStep(double nowMs) const {
    std::optional<double> next;
    for (const auto& [id, tween] : running_) {
        const double at = std::max(nowMs, tween.startMs);
        if (!next || at < *next) next = at;
    }
    return next;
}

void Transitions::advance(double nowMs) {
    std::vector<TransitionId> done;
    for (auto& [id, tween] : running_)
        if (step(tween, nowMs)) done.push_back(id);
    for (auto id : done) running_.erase(id);
}

}  // namespace engine
