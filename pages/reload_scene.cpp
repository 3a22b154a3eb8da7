#include "pages/reload_scene.h"

#include "engine/engine.h"

namespace book {

void ReloadScene::create(engine::Group& view) {
    // No backdrop: the display's own background surrounds the text.
    auto text = engine::Text::make("reloading..", engine::kDesignWidth / 2, engine::kDesignHeight / 2, 48);
    text->setFill({1, 1, 1, 1});
    view.insert(text);
}

void ReloadScene::show(engine::Phase phase) {
    if (phase != engine::Phase::Did) return;
    // Kept in no registry, so no page's hide cancels it.
    engine_.performWithDelay(250, whileAlive([this] { reloadPreviousScene(); }));
}

void ReloadScene::reloadPreviousScene() {
    auto& scenes = engine_.scenes();
    const std::string previous = scenes.previousSceneName();
    engine_.console().print("reload " + previous);
    scenes.removeScene(previous, false);
    scenes.gotoScene(previous, engine::Effect::None);
}

}  // namespace book
