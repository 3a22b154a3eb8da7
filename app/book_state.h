#pragma once
#include <optional>
#include <string>

#include "app/registry.h"
#include "engine/audio.h"
#include "engine/timers.h"
#include "engine/transitions.h"

namespace engine {
class Engine;
}

namespace book {

// The state every page shares for the whole run, kept on the scene manager.
struct BookState {
    std::string imgDir;
    std::string audioDir;
    double kAutoPlay = 0;          // seconds before a page moves on by itself; 0 is off
    bool kBidi = false;            // moving on goes to the previous page when true
    int goPage = 1;                // the first page
    std::optional<int> kBookmark;  // 1 makes every page write the bookmark file

    bool registriesCreated = false;
    Registry<engine::TimerId> timerStash;
    Registry<engine::TransitionId> trans;

    std::optional<int> reloadCanvas;  // no value until the first page hides
    engine::SoundId childrens_backg = 0;

    // The touch and gesture package, loaded at start-up and not otherwise used.
    bool Gesture = false;
    bool MultiTouch = false;

    // Cancels every timer the registry holds now, then starts an empty one.
    void cancelAllTimers(engine::Engine& engine);
    void cancelAllTransitions(engine::Engine& engine);
};

// The one BookState of this engine's run; made on first use.
BookState& bookState(engine::Engine& engine);

}  // namespace book
