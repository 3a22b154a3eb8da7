#include "pages/menu_page.h"

#include "core/settings.h"
#include "engine/engine.h"

namespace book {
namespace {

constexpr double kColumnX[2][4] = {{1416, 1198, 968, 760}, {1412, 1194, 964, 756}};  // rows 1-4, rows 5-7
constexpr double kColumnWidth[2][4] = {{164, 164, 169, 169}, {164, 164, 164, 164}};
constexpr double kRowY[7] = {341, 561, 734, 897, 1082, 1250, 1451};
constexpr double kRowHeight[7] = {144, 144, 144, 147, 142, 142, 147};

constexpr std::string_view kButtonTimerKeys[MenuPage::kLetterButtons] = {
    "newTimer_626", "newTimer_628", "newTimer_629", "newTimer_631", "newTimer_632", "newTimer_666", "newTimer_634",
    "newTimer_635", "newTimer_637", "newTimer_638", "newTimer_640", "newTimer_641", "newTimer_642", "newTimer_644",
    "newTimer_646", "newTimer_647", "newTimer_649", "newTimer_650", "newTimer_667", "newTimer_652", "newTimer_653",
    "newTimer_655", "newTimer_656", "newTimer_658", "newTimer_659", "newTimer_661", "newTimer_663", "newTimer_664"};

struct Fixed {
    const char* name;
    double width, height, x, y;
};
// Stacked above the grid in this order (objects 30 to 37).
constexpr Fixed kAboveGrid[] = {
    {"Layer_1", 872, 1280, 1084, 898}, {"title", 280, 332, 1908, 505},    {"Mardel", 280, 364, 1908, 928},
    {"Kastel", 280, 344, 1908, 1349},  {"otherapps", 241, 58, 1908, 286}, {"p1_nomusic", 150, 150, 197, 1285},
    {"p1_music", 150, 150, 197, 1285}, {"zrn_info", 150, 150, 197, 1069},
};

}  // namespace

std::string MenuPage::buttonName(int k) { return (k <= 4 ? "bnt" : "btn") + std::to_string(k); }

MenuPage::Placement MenuPage::buttonPlacement(int k) {
    const int row = (k + 3) / 4;  // ceil(k / 4)
    const int column = k - 4 * (row - 1);
    const int set = row <= 4 ? 0 : 1;
    return {kColumnX[set][column - 1], kRowY[row - 1], kColumnWidth[set][column - 1], kRowHeight[row - 1]};
}

std::string_view MenuPage::buttonTimerKey(int k) { return kButtonTimerKeys[k - 1]; }

const std::array<MenuPage::Link, 5>& MenuPage::links() {
    static const std::array<Link, 5> table = {{
        {"otherapps", settings::kDeveloperLink},
        {"title", settings::kSabrikLink},
        {"Mardel", settings::kMardelLink},
        {"Kastel", settings::kKastelLink},
        {"zrn_info", settings::kWebSiteLink},
    }};
    return table;
}

// ---- create

void MenuPage::build(engine::Group& view) {
    placeImage(view, "Bguni", imageFileFor("Bguni"), 3040, 2364, 1084, 891, /*atBottom=*/true);
    for (int k = 1; k <= kLetterButtons; ++k) {
        const std::string name = buttonName(k);
        const Placement p = buttonPlacement(k);
        placeImage(view, name, imageFileFor(name), p.width, p.height, p.x, p.y);
    }
    for (const Fixed& o : kAboveGrid) placeImage(view, o.name, imageFileFor(o.name), o.width, o.height, o.x, o.y);
}

// ---- show "did"

void MenuPage::showBanner() {
    const ContentConfig& config = book().config;
    // x = (content width - actual content width) / 2 + 0, y = 0.
    engine.ads().show((config.contentWidth() - config.actualContentWidth()) / 2 + 0, 0);
}

void MenuPage::ownShowSteps() {
    hideStopIcon();
    wireTaps();
}

void MenuPage::hideStopIcon() {
    stopIconHidePending_ = true;
    startTimer("timer_hide", 0, [this] { hideStopIconNow(); });
}

void MenuPage::hideStopIconNow() {
    if (!stopIconHidePending_) return;
    stopIconHidePending_ = false;
    if (auto stop = pageObject("p1_nomusic")) startTransition("newTransition_459", stop, 0, 0, 0);
}

void MenuPage::wireTaps() {
    auto wire = [this](const std::string& name, std::function<void(const ObjectPtr&)> action) {
        ObjectPtr object = pageObject(name);
        if (!object) return;
        std::weak_ptr<engine::DisplayObject> weak = object;
        object->onTap = [weak, action = std::move(action)](const engine::TapEvent&) {
            if (auto tapped = weak.lock()) action(tapped);
            return true;
        };
    };
    for (int k = 1; k <= kLetterButtons; ++k)
        wire(buttonName(k), [this, k](const ObjectPtr& tapped) { openLetterPage(k, tapped); });
    wire("p1_music", [this](const ObjectPtr& tapped) { musicOn(tapped); });
    wire("p1_nomusic", [this](const ObjectPtr& tapped) { musicOff(tapped); });
    for (const Link& link : links())
        wire(std::string(link.object),
             [this, address = link.address](const ObjectPtr& tapped) { openStorePage(address, tapped); });
}

// ---- actions

// Leaves from a 0 ms timer, after the tap handler has returned. Until the
// letter pages exist the engine reports the missing scene and the menu stays.
void MenuPage::openLetterPage(int k, const ObjectPtr&) {
    startTimer(std::string(buttonTimerKey(k)), 0, [this, k] { enterPage(buttonTarget(k), engine::Effect::CrossFade); });
}

double MenuPage::oldAlphaOf(const std::string& name) const {
    auto it = pageObjects.find(name);
    return it == pageObjects.end() ? 1 : it->second.oldAlpha;
}

void MenuPage::musicOn(const ObjectPtr&) {
    // Tapped before the entry's 0 ms hide has fired: the hide goes first, or
    // its fade, being the later one, would replace the stop icon's fade-in.
    // Only the play icon can be tapped that early: it lies on top.
    hideStopIconNow();
    if (auto play = pageObject("p1_music")) startTransition("newTransition_622", play, 0, 0, 0);
    if (auto stop = pageObject("p1_nomusic"))
        startTransition("newTransition_622", stop, oldAlphaOf("p1_nomusic"), 500, 0);
    // The engine's volume runs from 0 to 1; 10 is above it and plays at the loudest.
    engine.audio().setVolume(10, 1);
    // With no stream (the file could not be loaded) this plays nothing.
    engine.audio().play(book().childrens_backg, engine::PlayOptions{1, -1, 0});
}

void MenuPage::musicOff(const ObjectPtr&) {
    engine.audio().rewind(1);
    engine.audio().stop(1);
    if (auto play = pageObject("p1_music")) startTransition("newTransition_669", play, oldAlphaOf("p1_music"), 500, 0);
    if (auto stop = pageObject("p1_nomusic")) startTransition("newTransition_670", stop, 0, 0, 0);
}

// Whether the address could be opened is not looked at.
void MenuPage::openStorePage(std::string_view address, const ObjectPtr&) {
    engine.system().openURL(std::string(address));
}

}  // namespace book
