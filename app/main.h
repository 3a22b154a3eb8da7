#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/ads.h"

namespace engine {
class Engine;
struct DeviceInfo;
}  // namespace engine

namespace book {

// The steps of main, in the order runMain runs them.
inline constexpr std::string_view kMainSteps[] = {
    "loadGesturePackage",        // 1
    "switchMultitouchOn",        // 2
    "loadJson",                  // 3
    "startAds",                  // 4
    "showSimulatorNotice",       // 5
    "hideStatusBar",             // 6
    "writeBookStateDefaults",    // 7
    "registerBackKey",           // 8
    "ensureVarsFile",            // 9: start-up stops here when the file cannot be created
    "readZrnVar",                // 10
    "createRegistries",          // 11
    "goFirstPage",               // 12
};

// The folder of the image files, written into BookState by step 7.
inline constexpr std::string_view kImgDir = "images/";

// Hears the name of each step just before it runs (tests follow the order with it).
using StepObserver = std::function<void(std::string_view step)>;

// main of the book: run once, after the configuration has been evaluated.
// Returns false when start-up stopped at step 9 (the fatal alert is open).
bool runMain(engine::Engine& engine, const StepObserver& observer = {});

// The ad listener: takes every event of the plug-in, errors included, and
// reports it as handled.
bool onAdEvent(const engine::BannerAds::Event& event);

// Simulator-only notice. The build strings are cut to their part from the
// sixth character (the build number behind "YYYY."); the years are not
// compared. The parts compare as text, character by character from the left;
// a part that begins the other is the smaller. True when running is smaller.
bool buildIsOlder(std::string_view running, std::string_view certified);
// True when the notice shows: in the simulator, with an older running build.
bool simulatorNoticeApplies(const engine::DeviceInfo& device, std::string_view certified);
// Opens the notice (buttons "OK" and "Download"; "Download" opens the engine's
// download page) when it applies; does not wait for an answer.
void showSimulatorNotice(engine::Engine& engine);

// Goes to "page_" + goPage without an effect.
void goFirstPage(engine::Engine& engine);

}  // namespace book
