#include "app/main.h"

#include "app/back_key.h"
#include "core/book_state.h"
#include "core/settings.h"
#include "core/vars_file.h"
#include "engine/engine.h"

namespace book {
namespace {

// 1. The touch and gesture package: there is none for this engine; its two
// modules are marked loaded and nothing more (nothing in the book uses it).
void loadGesturePackage(engine::Engine& engine) {
    BookState& book = bookState(engine);
    book.Gesture = true;
    book.MultiTouch = true;
}

// 2. Touches of several fingers all reach the touch handlers.
void switchMultitouchOn(engine::Engine& engine) { engine.system().setMultitouch(true); }

// 3. The JSON reader and writer (nlohmann::json) is linked in; nothing to load.
void loadJson(engine::Engine&) {}

// 4. The advertising plug-in; start-up goes on whatever it reports.
void startAds(engine::Engine& engine) {
    engine.ads().start(std::string(settings::kAdNetwork), std::string(settings::kAdUnitId), onAdEvent);
}

// 6.
void hideStatusBar(engine::Engine& engine) { engine.system().hideStatusBar(); }

// 7.
void writeBookStateDefaults(engine::Engine& engine) {
    BookState& book = bookState(engine);
    book.imgDir = kImgDir;
    book.audioDir = "audio/";
    book.kBidi = false;
    book.kAutoPlay = 0;
    book.goPage = 1;
}

// 8. One handler for the key events of the whole app, for the whole run.
void registerBackKey(engine::Engine& engine) {
    engine.addKeyListener([&engine](const engine::KeyEvent& event) { return onBackKey(engine, event); });
}

// 11.
void createRegistries(engine::Engine& engine) {
    BookState& book = bookState(engine);
    book.timerStash = {};
    book.trans = {};
    book.registriesCreated = true;
}

std::string cutToBuildNumber(std::string_view build) {
    return build.size() > 5 ? std::string(build.substr(5)) : std::string();
}

}  // namespace

bool onAdEvent(const engine::BannerAds::Event&) { return true; }

bool buildIsOlder(std::string_view running, std::string_view certified) {
    // std::string's ordering is exactly this: first differing character, then length.
    return cutToBuildNumber(running) < cutToBuildNumber(certified);
}

bool simulatorNoticeApplies(const engine::DeviceInfo& device, std::string_view certified) {
    return device.environment == "simulator" && buildIsOlder(device.build, certified);
}

void showSimulatorNotice(engine::Engine& engine) {
    if (!simulatorNoticeApplies(engine.device(), settings::kCertifiedEngineBuild)) return;
    const std::string certified(settings::kCertifiedEngineBuild);
    engine.alerts().show("Engine build differs",
                         "This engine is build " + engine.device().build + ", not the certified build " + certified +
                             ". Please install engine build " + certified + ".",
                         {"OK", "Download"}, [&engine](const engine::AlertAnswer& answer) {
                             if (answer.action == "clicked" && answer.index == 2)
                                 engine.system().openURL(std::string(settings::kEngineDownloadPage));
                         });
}

void goFirstPage(engine::Engine& engine) {
    engine.scenes().gotoScene("page_" + std::to_string(bookState(engine).goPage));
}

bool runMain(engine::Engine& engine, const StepObserver& observer) {
    auto step = [&](std::string_view name, auto&& run) {
        if (observer) observer(name);
        return run(engine);
    };
    step("loadGesturePackage", loadGesturePackage);
    step("switchMultitouchOn", switchMultitouchOn);
    step("loadJson", loadJson);
    step("startAds", startAds);
    step("showSimulatorNotice", showSimulatorNotice);
    step("hideStatusBar", hideStatusBar);
    step("writeBookStateDefaults", writeBookStateDefaults);
    step("registerBackKey", registerBackKey);
    if (!step("ensureVarsFile", ensureVarsFile)) return false;  // the fatal stop
    step("readZrnVar", readZrnVar);
    step("createRegistries", createRegistries);
    step("goFirstPage", goFirstPage);
    return true;
}

}  // namespace book
