#include "driver.h"

#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

namespace engine {

void Driver::touch(TouchPhase phase, double x, double y, std::int64_t finger) {
    engine_.dispatchTouch(phase, x, y, finger);
}

void Driver::tap(double x, double y) {
    touch(TouchPhase::Began, x, y, 0);
    touch(TouchPhase::Ended, x, y, 0);
}

void Driver::drag(double x1, double y1, double x2, double y2, int steps, std::int64_t finger) {
    steps = std::max(1, steps);
    touch(TouchPhase::Began, x1, y1, finger);
    for (int i = 1; i <= steps; ++i) {
        engine_.frame(Engine::kFrameMs);
        const double t = double(i) / steps;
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
    engine_.extendState(state);
    return state;
}

namespace {

bool parsePhase(const std::string& word, TouchPhase& phase) {
    if (word == "began") phase = TouchPhase::Began;
    else if (word == "moved") phase = TouchPhase::Moved;
    else if (word == "ended") phase = TouchPhase::Ended;
    else if (word == "cancelled") phase = TouchPhase::Cancelled;
    else return false;
    return true;
}

// Reads exactly the given numbers and nothing more from the rest of the line.
template <typename... T>
bool readArgs(std::istringstream& in, T&... args) {
    ((in >> args), ...);
    if (in.fail()) return false;
    std::string extra;
    return !(in >> extra);
}

}  // namespace

int runScript(Engine& engine, std::istream& script, std::ostream& err) {
    Driver driver(engine);
    std::string line;
    int number = 0;
    auto bad = [&](const std::string& why) {
        err << "script line " << number << ": " << why << ": " << line << "\n";
        return 2;
    };
    while (std::getline(script, line)) {
        ++number;
        std::istringstream in(line);
        std::string command;
        if (!(in >> command) || command[0] == '#') continue;
        if (command == "wait") {
            double ms;
            if (!readArgs(in, ms) || ms < 0) return bad("expected: wait MS");
            driver.wait(ms);
        } else if (command == "tap") {
            double x, y;
            if (!readArgs(in, x, y)) return bad("expected: tap X Y");
            driver.tap(x, y);
        } else if (command == "touch") {
            std::string word;
            double x, y;
            TouchPhase phase;
            if (!(in >> word >> x >> y) || !parsePhase(word, phase))
                return bad("expected: touch began|moved|ended|cancelled X Y [FINGER]");
            long long finger = 0;
            std::string extra;
            if (in >> finger) {
                if (in >> extra) return bad("expected: touch began|moved|ended|cancelled X Y [FINGER]");
            } else if (!in.eof()) {
                return bad("expected: touch began|moved|ended|cancelled X Y [FINGER]");
            }
            driver.touch(phase, x, y, finger);
        } else if (command == "drag") {
            double x1, y1, x2, y2;
            int steps;
            if (!readArgs(in, x1, y1, x2, y2, steps) || steps < 1) return bad("expected: drag X1 Y1 X2 Y2 STEPS");
            driver.drag(x1, y1, x2, y2, steps);
        } else if (command == "key") {
            std::string name, phase;
            if (!readArgs(in, name, phase) || (phase != "down" && phase != "up"))
                return bad("expected: key NAME down|up");
            driver.key(name, phase);
        } else if (command == "answer") {
            int button;
            if (!readArgs(in, button)) return bad("expected: answer BUTTON");
            if (!driver.answer(button)) return bad("no open alert has that button");
        } else if (command == "screenshot") {
            std::string path;
            if (!readArgs(in, path)) return bad("expected: screenshot FILE");
            if (!driver.screenshot(path)) return bad("could not write the screenshot");
        } else if (command == "state") {
            std::string path;
            if (!readArgs(in, path)) return bad("expected: state FILE");
            std::ofstream out(path);
            out << driver.state().dump(2) << "\n";
            if (!out) return bad("could not write the state");
        } else if (command == "quit") {
            return 0;
        } else {
            return bad("unknown command");
        }
    }
    return 0;
}

}  // namespace engine
