#pragma once
#include <optional>
#include <string>

#include "core/config.h"
#include "core/registry.h"
#include "core/vars_file.h"
#include "engine/audio.h"
#include "engine/timers.h"
#include "engine/transitions.h"

namespace engine {
class Engine;
}

namespace book {

// The state every page shares for the whole run. The program makes it before
// the engine, so it outlives every scene, and hands it to each page as the page
// is made. Start-up fills it; the pages register their timers and transitions
// in it and set reloadCanvas; the splash page loads the music.
struct BookState {
    // Directories, prefixed to the file names of images and sounds.
    std::string imgDir;    // "images/" after start-up
    std::string audioDir;  // "audio/" after start-up

    // Book settings, written by start-up.
    double kAutoPlay = 0;          // seconds before a page moves on by itself; 0 is off
    bool kBidi = false;            // moving on goes to the previous page when true
    int goPage = 1;                // the first page
    std::optional<int> kBookmark;  // 1 makes every page write the bookmark file; nothing sets it

    // Registries by key. Storing under a key replaces its handle, which is then
    // out of reach. Handles are plain ids, never references to objects, so a
    // registry can outlive whatever it started without dangling.
    bool registriesCreated = false;  // step 11 of start-up has run
    Registry<engine::TimerId> timerStash;
    Registry<engine::TransitionId> trans;

    std::optional<int> reloadCanvas;      // no value until the first page hides, then 0 or 1
    engine::SoundId childrens_backg = 0;  // the music stream; 0 until the splash loads it

    // The touch and gesture package: no such package exists for this engine
    // (touches and taps are the engine's own), so start-up only marks its two
    // modules as loaded. Nothing reads them.
    bool Gesture = false;
    bool MultiTouch = false;

    // Kept here for the run as well: the
    // content-area configuration as evaluated before main and the
    // in-memory copy of the variables file.
    ContentConfig config;
    ZrnVar zrnVar;

    // Cancels every timer the registry holds at this moment, then puts an
    // empty registry in its place. Cancelling a fired or running timer does nothing.
    void cancelAllTimers(engine::Engine& engine);
    // The same for transitions. No page calls it: trans is never emptied, and
    // stays bounded because it keeps one handle per distinct key.
    void cancelAllTransitions(engine::Engine& engine);
};

}  // namespace book
