#include "window_video.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "environment_override.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// SDL matches driver names whatever their letter case.
bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return SDL_tolower(x) == SDL_tolower(y); });
}

// Drivers that show nothing to anyone: off screen, and the dummy one, also with evdev input.
bool drawsUnseen(std::string_view driver) {
    constexpr std::array<std::string_view, 3> kUnseen{"offscreen", "dummy", "evdev"};
    return std::any_of(kUnseen.begin(), kUnseen.end(), [driver](std::string_view u) { return sameName(driver, u); });
}

std::vector<std::string> splitList(std::string_view list) {
    std::vector<std::string> names;
    while (!list.empty()) {
        const auto comma = list.find(',');
        if (const auto name = list.substr(0, comma); !name.empty()) names.emplace_back(name);
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return names;
}

std::string joinList(const std::vector<std::string>& names) {
    std::string list;
    for (const auto& name : names) list += (list.empty() ? "" : ",") + name;
    return list;
}

std::string lookedFor(const DisplayEnvironment& environment) {
    if (!environment.namesDisplay()) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    std::string displays;
    if (!environment.x11.empty()) displays = "DISPLAY=" + environment.x11;
    if (!environment.wayland.empty())
        displays += (displays.empty() ? "" : " or ") + ("WAYLAND_DISPLAY=" + environment.wayland);
    return "could not open " + displays;
}

}  // namespace

DisplayEnvironment DisplayEnvironment::current() {
    auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    return {variable("SDL_VIDEODRIVER"), variable("DISPLAY"), variable("WAYLAND_DISPLAY")};
}

std::vector<std::string> windowDrivers(const DisplayEnvironment& environment,
                                       const std::vector<std::string>& available) {
    std::vector<std::string> drivers;
    if (!environment.askedDrivers.empty()) {
        drivers = splitList(environment.askedDrivers);
    } else {
        // A display named is where the window is wanted: no other driver
        // stands in for it while it is busy.
        for (const auto& driver : available)
            if (!environment.namesDisplay() || (sameName(driver, "x11") && !environment.x11.empty()) ||
                (sameName(driver, "wayland") && !environment.wayland.empty()))
                drivers.push_back(driver);
    }
    std::erase_if(drivers, [](const std::string& driver) { return drawsUnseen(driver); });
    return drivers;
}

std::string startWindowVideo(std::chrono::milliseconds patience) {
    const DisplayEnvironment environment = DisplayEnvironment::current();
    std::vector<std::string> available(std::max(0, SDL_GetNumVideoDrivers()));
    for (std::size_t i = 0; i < available.size(); ++i) available[i] = SDL_GetVideoDriver(static_cast<int>(i));
    const std::vector<std::string> drivers = windowDrivers(environment, available);
    if (drivers.empty()) {
        return environment.askedDrivers.empty() ? "SDL has no video driver that shows a window"
                                                : "SDL_VIDEODRIVER=" + environment.askedDrivers + " shows no window";
    }
    // SDL tries the drivers of the list in order; the list is ours for this call only.
    const EnvironmentOverride onlyThese("SDL_VIDEODRIVER", joinList(drivers));
    // A server resets in some 30 ms; a busy one refuses most tries: many short waits.
    constexpr auto kPause = 25ms;
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (!environment.namesDisplay() || std::chrono::steady_clock::now() + kPause > giveUp)
            return lookedFor(environment) + " (SDL: " + SDL_GetError() + ")";
        std::this_thread::sleep_for(kPause);
    }
    return {};
}

}  // namespace engine
