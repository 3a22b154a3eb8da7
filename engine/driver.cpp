/*
 * Turns short requests into engine calls and reports what the engine holds. Taps and drags are
 * made of touch events sent through the engine's own dispatch, so hit testing and the tap rules
 * apply to them. Touches and taps leave the clock alone, while a drag runs frames between its
 * moves. Lookups and the state report read the current scene's view.
 */
#include "driver.h"

#include <algorithm>

namespace engine {

void Driver::touch(TouchPhase phase, double x, double y, std::int64_t finger) {
    engine_.dispatchTouch(phase, x, y, finger);
}

void Driver::tap(double x, double y) {
    touch(TouchPhase::Began, x, y, 0);
    touch(TouchPhase::Ended, x, y, 0);
}

void Driver::drag(double x1, double y1, double x2, double y2, int steps, std::int64_t finger) {
    // Zero or negative steps become one move, which also keeps the division below off zero.
    steps = std::max(1, steps);
    touch(TouchPhase::Began, x1, y1, finger);
    for (int i = 0; i < steps; ++i) {
        // The frame comes before the move, so timers and transitions advance while the finger is
        // down. With 4 steps from x 0 to 100 the moves land on 25, 50, 75 and 100, and the finger
        // lifts at 100.
        engine_.frame(Engine::kFrameMs);
        const double t = double(i + 1) / steps;
        touch(TouchPhase::Moved, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, finger);
    }
    touch(TouchPhase::Ended, x2, y2, finger);
}

void Driver::pressKey(const std::string& name) {
    key(name, "down");
    key(name, "up");
}

ObjectPtr Driver::find(const std::string& name) const {
    Scene* scene = engine_.scenes().currentScene();
    return scene && scene->view() ? scene->view()->find(name) : nullptr;
}

bool Driver::tapObject(const std::string& name) {
    auto object = find(name);
    if (!object) return false;
    const Bounds b = object->contentBounds();
    // Hit tested like other touches, so an object above may take it: true says the name was found,
    // not that a listener ran.
    tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    return true;
}

nlohmann::json Driver::state() const {
    using nlohmann::json;
    auto& scenes = engine_.scenes();
    json state;
    state["time"] = engine_.now();
    state["scene"] = scenes.currentSceneName();
    state["previousScene"] = scenes.previousSceneName();
    state["changing"] = scenes.isChanging();
    json loaded = json::array();
    for (const auto& name : scenes.loadedSceneNames())
        loaded.push_back({{"name", name}, {"hasView", scenes.getScene(name)->view() != nullptr}});
    state["scenes"] = loaded;
    json objects = json::array();
    if (Scene* scene = scenes.currentScene(); scene && scene->view()) {
        for (const auto& child : scene->view()->children()) {
            const Bounds b = child->contentBounds();
            objects.push_back({{"name", child->name()},
                               {"kind", DisplayObject::kindName(child->kind())},
                               {"x", (b.xMin + b.xMax) / 2},
                               {"y", (b.yMin + b.yMax) / 2},
                               {"width", b.width()},
                               {"height", b.height()},
                               {"alpha", child->alpha()}});
        }
    }
    state["objects"] = objects;
    json alerts = json::array();
    for (const auto& alert : engine_.alerts().open())
        alerts.push_back({{"title", alert.title}, {"text", alert.text}, {"buttons", alert.buttons}});
    state["alerts"] = alerts;
    state["audio"] = {{"playing", engine_.audio().playingChannels()}};
    state["banner"] = {{"showing", engine_.ads().showing()}, {"x", engine_.ads().x()}, {"y", engine_.ads().y()}};
    state["openedUrls"] = engine_.system().openedUrls();
    state["exitRequested"] = engine_.system().exitRequested();
    // Comes last, so the extension sees the full report and can add or replace entries.
    engine_.extendState(state);
    return state;
}

}  // namespace engine
