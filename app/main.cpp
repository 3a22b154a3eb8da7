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
void loadGesturePackage(engine::Engine&, BookState& book) {
    book.Gesture = true;
    book.MultiTouch = true;
}

// 2. Touches of several fingers all reach the touch handlers.
void switchMultitouchOn(engine::Engine& engine, BookState&) { engine.system().setMultitouch(true); }

// 3. The JSON reader and writer (nlohmann::json) is linked in; nothing to load.
void loadJson(engine::Engine&, BookState&) {}

// 4. The advertising plug-in; start-up goes on whatever it reports.
void startAds(engine::Engine& engine, BookState&) {
    engine.ads().start(std::string(settings::kAdNetwork), std::string(settings::kAdUnitId), onAdEvent);
}

// 5.
void showNotice(engine::Engine& engine, BookState&) { showSimulatorNotice(engine); }

// 6.
void hideStatusBar(engine::Engine& engine, BookState&) { engine.system().hideStatusBar(); }

// 7.
void writeBookStateDefaults(engine::Engine&, BookState& book) {
    book.imgDir = kImgDir;
    book.audioDir = "audio/";
    book.kBidi = false;
    book.kAutoPlay = 0;
    book.goPage = 1;
}

// 8. One handler for the key events of the whole app, for the whole run.
void registerBackKey(engine::Engine& engine, BookState&) {
    engine.addKeyListener([&engine](const engine::KeyEvent& event) { return onBackKey(engine, event); });
}

// 9: start-up stops here when the file cannot be created.
bool ensureStore(engine::Engine& engine, BookState&) { return ensureVarsFile(engine); }

// 10.
void readStore(engine::Engine& engine, BookState& book) { readZrnVar(engine, book.zrnVar); }

// 11.
void createRegistries(engine::Engine&, BookState& book) {
    book.timerStash = {};
    book.trans = {};
    book.registriesCreated = true;
}

// A step after which start-up always goes on.
template <auto step>
bool goOn(engine::Engine& engine, BookState& book) {
    step(engine, book);
    return true;
}

// One step of main; a step that returns false stops start-up there.
struct MainStep {
    std::string_view name;
    bool (*run)(engine::Engine& engine, BookState& book);
};

// main's steps, in order.
constexpr MainStep kMainSteps[] = {
    {"loadGesturePackage", goOn<loadGesturePackage>},
    {"switchMultitouchOn", goOn<switchMultitouchOn>},
    {"loadJson", goOn<loadJson>},
    {"startAds", goOn<startAds>},
    {"showSimulatorNotice", goOn<showNotice>},
    {"hideStatusBar", goOn<hideStatusBar>},
    {"writeBookStateDefaults", goOn<writeBookStateDefaults>},
    {"registerBackKey", goOn<registerBackKey>},
    {"ensureVarsFile", ensureStore},
    {"readZrnVar", goOn<readStore>},
    {"createRegistries", goOn<createRegistries>},
    {"goFirstPage", goOn<goFirstPage>},
};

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

void goFirstPage(engine::Engine& engine, const BookState& book) {
    engine.scenes().gotoScene("page_" + std::to_string(book.goPage));
}

bool runMain(engine::Engine& engine, BookState& book, const StepObserver& observer) {
    for (const MainStep& step : kMainSteps) {
        if (observer) observer(step.name);
        if (!step.run(engine, book)) return false;
    }
    return true;
}

}  // namespace book
