#include "core/book_state.h"

#include "engine/engine.h"

namespace book {

void BookState::cancelAllTimers(engine::Engine& engine) {
    // Take what is held now; the registry is replaced before anything is cancelled.
    const Registry<engine::TimerId> held = std::move(timerStash);
    timerStash = {};
    for (const auto& [key, handle] : held.entries()) engine.cancelTimer(handle);
}

void BookState::cancelAllTransitions(engine::Engine& engine) {
    const Registry<engine::TransitionId> held = std::move(trans);
    trans = {};
    for (const auto& [key, handle] : held.entries()) engine.cancelTransition(handle);
}

}  // namespace book
