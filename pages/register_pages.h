#pragma once

namespace engine {
class Engine;
}

namespace book {

struct BookState;

// Registers every scene of the book with the scene manager.
void registerPages(engine::Engine& engine, BookState& book);
// The splash page and the letter menu.
void registerFramePages(engine::Engine& engine, BookState& book);
// The 29 colouring pages and the reload scene.
void registerColouringPages(engine::Engine& engine, BookState& book);

}  // namespace book
