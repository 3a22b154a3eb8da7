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

struct BookState;

// The folder of the image files, written into BookState by step 7.
inline constexpr std::string_view kImgDir = "images/";

// Hears the name of each step just before it runs (tests follow the order with it).
using StepObserver = std::function<void(std::string_view step)>;

// main of the book: run once, after the configuration has been evaluated. It
// runs twelve named steps in order (their table is in main.cpp), from
// "loadGesturePackage" to "goFirstPage". Returns false when start-up stopped
// at step 9, "ensureVarsFile" (the fatal alert is open).
bool runMain(engine::Engine& engine, BookState& book, const StepObserver& observer = {});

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
void goFirstPage(engine::Engine& engine, const BookState& book);

}  // namespace book
