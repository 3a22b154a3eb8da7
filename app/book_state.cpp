/*
 * Empties the two handle registries through the engine and creates the shared state on first use.
 */
#include "app/book_state.h"

#include "engine/engine.h"

namespace book {

void BookState::cancelAllTimers(engine::Engine& engine) {
    for (const auto& [key, handle] : timerStash.entries()) engine.cancelTimer(handle);
    // Emptied after the loop, so a second call finds no handle to cancel again.
    timerStash = {};
}

void BookState::cancelAllTransitions(engine::Engine& engine) {
    for (const auto& [key, handle] : trans.entries()) engine.cancelTransition(handle);
    trans = {};
}

BookState& bookState(engine::Engine& engine) {
    std::any& shared = engine.scenes().sharedState();
    if (!shared.has_value()) shared = BookState{};
    return std::any_cast<BookState&>(shared);
}

}  // namespace book
