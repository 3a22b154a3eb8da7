#pragma once

namespace engine {
class Engine;
}

namespace book {

// Registers every scene of the book with the scene manager.
void registerPages(engine::Engine& engine);
// The splash page and the letter menu.
void registerFramePages(engine::Engine& engine);
// The 29 colouring pages and the reload scene.
void registerColouringPages(engine::Engine& engine);

}  // namespace book
