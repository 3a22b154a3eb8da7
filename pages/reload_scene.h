#pragma once
#include "engine/scene.h"

namespace engine {
class Engine;
}

namespace book {

// "page_reload": shows "reloading.." and, 250 ms after it has shown, removes
// the page it came from together with its scene object and enters it again,
// so that page starts afresh. It follows none of the page lifecycle.
class ReloadScene : public engine::Scene {
public:
    explicit ReloadScene(engine::Engine& engine) : engine_(engine) {}
    void create(engine::Group& view) override;
    void show(engine::Phase phase) override;

private:
    void reloadPreviousScene();
    engine::Engine& engine_;
};

}  // namespace book
