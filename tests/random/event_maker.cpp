/*
 * Turns random draws and the engine's present state into single lines of driver script. Each call
 * of next first considers an open alert, then picks a kind of event by weight and lets a helper
 * fill in the details. Every point passes through one function that rounds it and keeps it off the
 * exit question's "YES" while exit is not allowed. The draws come from one seeded generator, so
 * adding, removing or reordering a draw changes every line after it for a given seed.
 */
#include "tests/random/event_maker.h"

#include <algorithm>
#include <vector>

#include "pages/menu_page.h"

namespace random_events {
namespace {

struct TapTarget {
    std::string name;
    engine::Bounds bounds;
};

// What a tap can reach: visible objects with a tap listener, as hit tests see them.
void collectTapTargets(const engine::DisplayObject& object, std::vector<TapTarget>& out) {
    // Returning here skips the children as well, so nothing under a hidden or fully transparent
    // group is offered.
    if (!object.isVisible() || object.alpha() <= 0 || object.drawnByLayer()) return;
    if (object.onTap) out.push_back({object.name(), object.contentBounds()});
    if (object.kind() == engine::DisplayObject::Kind::Group)
        for (const auto& child : static_cast<const engine::Group&>(object).children()) collectTapTargets(*child, out);
}

bool isExitQuestion(const engine::Alerts::Alert& alert) { return alert.title == "EXIT"; }
// Button numbers count from 1 as in the "answer" lines, so the layout index is one less.
constexpr int kExitYes = 2;

}  // namespace

// Needs low <= high. For 20 to 80 the remainder is taken by 61, giving 0 to 60 before low is
// added.
int EventMaker::between(int low, int high) {
    return low + static_cast<int>(random_() % static_cast<std::uint64_t>(high - low + 1));
}

// The top 53 bits fill a double's precision and scale to [0, 1), so a p of 0 never succeeds and a
// p of 1 always does.
bool EventMaker::chance(double p) { return double(random_() >> 11) * 0x1.0p-53 < p; }

std::string EventMaker::at(double x, double y) const {
    // The script holds whole units: the point is checked where the line puts it.
    int wholeX = static_cast<int>(x), wholeY = static_cast<int>(y);
    // Until exit is allowed no finger lifts on the exit question's "YES":
    // such points move below the question.
    if (!exitAllowed_ && !engine_.alerts().empty() && isExitQuestion(*engine_.alerts().topmost())) {
        const engine::AlertLayout& layout = engine_.alerts().topmost()->layout;
        if (layout.buttons[kExitYes - 1].contains(wholeX, wholeY)) wholeY = static_cast<int>(layout.box.yMax + 40);
    }
    return std::to_string(wholeX) + " " + std::to_string(wholeY);
}

std::string EventMaker::tapAt(double x, double y) const { return "tap " + at(x, y); }

std::string EventMaker::next(bool exitAllowed) {
    // Stored before any helper runs, because both the alert answers and the point conversion read
    // it.
    exitAllowed_ = exitAllowed;
    if (!engine_.alerts().empty())
        if (std::string line = onAlert(); !line.empty()) return line;
    const int pick = between(0, 99);
    // The bounds are cumulative: 30 in 100 tap a listener, 8 tap anywhere, 14 drag, 19 move a
    // finger, 25 wait and 4 press the back key.
    if (pick < 30) return tapListener();
    if (pick < 38) return tapAnywhere();
    if (pick < 52) return drag();
    if (pick < 71) return finger();
    if (pick < 96) return wait();
    return backKey();
}

std::string EventMaker::onAlert() {
    const engine::Alerts::Alert& alert = *engine_.alerts().topmost();
    const int buttons = static_cast<int>(alert.buttons.size());
    if (buttons == 0 || chance(0.3)) return {};  // the book goes on under the alert
    int button = between(1, buttons);
    if (isExitQuestion(alert) && button == kExitYes && !exitAllowed_) button = 1;
    // Three in four answers go by number; the rest tap the button's centre and so pass through hit
    // testing.
    if (chance(0.75)) return "answer " + std::to_string(button);
    const engine::Bounds& b = alert.layout.buttons[static_cast<std::size_t>(button - 1)];
    return tapAt((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
}

std::string EventMaker::tapListener() {
    const engine::Scene* scene = engine_.scenes().currentScene();
    if (!scene || !scene->view()) return tapAnywhere();
    std::vector<TapTarget> targets;
    collectTapTargets(*scene->view(), targets);
    if (targets.empty()) return tapAnywhere();
    // The pointer returned points into targets, which must not grow or shrink while it is in use.
    auto named = [&](const std::string& name) -> const TapTarget* {
        auto it = std::find_if(targets.begin(), targets.end(), [&](const TapTarget& t) { return t.name == name; });
        return it == targets.end() ? nullptr : &*it;
    };
    const TapTarget* target = nullptr;
    if (scene->sceneName() == "page_2" && chance(0.7)) {
        // Letters first, those not yet visited most of all.
        std::vector<int> letters, fresh;
        for (int k = 1; k <= book::MenuPage::kLetterButtons; ++k) {
            if (!named(book::MenuPage::buttonName(k))) continue;
            letters.push_back(k);
            if (!visited_.count(book::MenuPage::buttonTarget(k))) fresh.push_back(k);
        }
        // Unvisited letters get 70 in 100 of these picks; the full list serves otherwise, and once
        // every listed letter has been visited.
        const auto& from = !fresh.empty() && chance(0.7) ? fresh : letters;
        if (!from.empty()) target = named(book::MenuPage::buttonName(from[between(0, int(from.size()) - 1)]));
    } else if (const int pick = between(0, 99); pick < 45) {
        // On a letter page: close, reload and save weigh more than one crayon.
        target = named(pick < 25 ? "zrn_xbtn" : pick < 35 ? "zrn_save" : "zrn_reaload");
    }
    // Catches each case that chose nothing: a named button that is absent, no letter in reach, or
    // a draw that left the choice open.
    if (!target) target = &targets[between(0, int(targets.size()) - 1)];
    const engine::Bounds& b = target->bounds;
    // Somewhere in its middle, where its picture is.
    const double x = b.xMin + b.width() * between(20, 80) / 100.0, y = b.yMin + b.height() * between(20, 80) / 100.0;
    // Limits far-off bounds before the point is converted to int.
    return tapAt(std::clamp(x, -10000.0, 10000.0), std::clamp(y, -10000.0, 10000.0));
}

std::string EventMaker::tapAnywhere() { return tapAt(between(-50, 2097), between(-50, 1585)); }

std::string EventMaker::drag() {
    int x1 = between(0, 2047), y1 = between(0, 1535), x2 = between(0, 2047), y2 = between(0, 1535);
    const engine::Scene* scene = engine_.scenes().currentScene();
    // When a canvas is shown, 7 in 10 drags have both ends redrawn inside its bounds, so that
    // strokes land on it.
    if (auto canvas = scene && scene->view() ? scene->view()->find("xp_canvas") : nullptr; canvas && chance(0.7)) {
        const engine::Bounds b = canvas->contentBounds();
        x1 = between(int(b.xMin), int(b.xMax)), y1 = between(int(b.yMin), int(b.yMax));
        x2 = between(int(b.xMin), int(b.xMax)), y2 = between(int(b.yMin), int(b.yMax));
    }
    return "drag " + at(x1, y1) + " " + at(x2, y2) + " " + std::to_string(between(1, 40));
}

std::string EventMaker::finger() {
    const int id = between(1, 4);
    const std::string tail = " " + at(between(0, 2047), between(0, 1535)) + " " + std::to_string(id);
    // A finger that is up can only begin; only one that is down moves, ends or is cancelled, so
    // the set must follow every line returned here.
    if (!fingersDown_.count(id)) {
        fingersDown_.insert(id);
        return "touch began" + tail;
    }
    const int pick = between(0, 99);
    // Of the lines for a finger that is down, 70 in 100 move it, 20 end it and 10 cancel it.
    if (pick < 70) return "touch moved" + tail;
    fingersDown_.erase(id);
    return (pick < 90 ? "touch ended" : "touch cancelled") + tail;
}

std::string EventMaker::wait() {
    const int pick = between(0, 99);
    // Half the waits last up to 100 ms, 35 in 100 last 100 to 700 ms, and the remaining 15 last
    // 700 to 2000 ms.
    const int ms = pick < 50 ? between(0, 100) : pick < 85 ? between(100, 700) : between(700, 2000);
    return "wait " + std::to_string(ms);
}

// Down and up are drawn independently, so either can come without the other.
std::string EventMaker::backKey() { return chance(0.4) ? "key back down" : "key back up"; }

}  // namespace random_events
