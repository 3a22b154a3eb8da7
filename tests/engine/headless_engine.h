#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/support/headless_engine.h"

namespace engine_testing {

using testing_support::HeadlessEngine;
using testing_support::headlessOptions;

// A scene that logs its events as "name.event[.phase]", builds its view with
// build and, after logging, calls hook with the event's log entry.
class ProbeScene : public engine::Scene {
public:
    using Hook = std::function<void(const std::string& event)>;
    explicit ProbeScene(std::vector<std::string>& log, std::function<void(engine::Group&)> build = {}, Hook hook = {})
        : log_(log), build_(std::move(build)), hook_(std::move(hook)) {}
    void create(engine::Group& view) override {
        if (build_) build_(view);
        note("create");
    }
    void show(engine::Phase phase) override { note(std::string("show.") + engine::toString(phase)); }
    void hide(engine::Phase phase) override { note(std::string("hide.") + engine::toString(phase)); }
    void destroy() override { note("destroy"); }

    int counter = 0;  // state that outlives the view

private:
    void note(const std::string& event) {
        const std::string entry = sceneName() + "." + event;
        log_.push_back(entry);
        if (hook_) hook_(entry);
    }
    std::vector<std::string>& log_;
    std::function<void(engine::Group&)> build_;
    Hook hook_;
};

// A full-screen rectangle of one colour, to tell views apart in pixels.
inline std::shared_ptr<engine::Rect> fullScreenRect(const engine::Color& fill) {
    auto rect = engine::Rect::make(engine::kDesignWidth, engine::kDesignHeight);
    rect->setPosition(engine::kDesignWidth / 2, engine::kDesignHeight / 2);
    rect->setFill(fill);
    return rect;
}

}  // namespace engine_testing
