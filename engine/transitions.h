#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace engine {

class DisplayObject;
using TransitionId = std::uint64_t;

// Opacity tweens (linear) on the engine clock.
// - A transition of time 0 and delay 0 is applied when it is started.
// - A newer transition on an object supersedes any older one still running on
//   it, so the one started last decides.
// - A transition whose object has been destroyed is dropped.
class Transitions {
public:
    TransitionId fadeTo(double nowMs, const std::shared_ptr<DisplayObject>& object, double alpha, double timeMs,
                        double delayMs = 0);
    void cancel(TransitionId id);
    void cancelAll();
    void advance(double nowMs);
    bool isRunning(TransitionId id) const { return running_.count(id) != 0; }
    std::size_t runningCount() const { return running_.size(); }
    // When an opacity next changes: nowMs while a transition is under way, else
    // the start of the earliest delayed one; none while nothing runs.
    std::optional<double> nextStep(double nowMs) const;

private:
    struct Tween {
        std::weak_ptr<DisplayObject> object;
        double startMs;
        double timeMs;
        double from = 0;
        double to;
        bool started = false;
    };
    bool step(Tween& tween, double nowMs);  // true when finished
    std::map<TransitionId, Tween> running_;
    TransitionId nextId_ = 1;
};

}  // namespace engine
