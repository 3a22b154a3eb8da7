#pragma once
#include <chrono>
#include <string>
#include <vector>

namespace engine {

// Where a window run looks for a display: SDL_VIDEODRIVER, DISPLAY and
// WAYLAND_DISPLAY, each empty when unset.
struct DisplayEnvironment {
    std::string askedDrivers, x11, wayland;
    static DisplayEnvironment current();
    bool namesDisplay() const { return !x11.empty() || !wayland.empty(); }
};

// The video drivers a window run tries, in order: those SDL_VIDEODRIVER asks
// for, or else those of the displays named, or else every one SDL has
// (available); never one that draws where nobody sees it (off screen, dummy).
std::vector<std::string> windowDrivers(const DisplayEnvironment& environment,
                                       const std::vector<std::string>& available);

// Starts SDL's video on one of those drivers. A display that is named but
// refuses the connection (a server resetting, or at its limit of clients) is
// tried again until patience has passed. Empty once started, else why not:
// the display looked for, and SDL's word.
std::string startWindowVideo(std::chrono::milliseconds patience);

}  // namespace engine
