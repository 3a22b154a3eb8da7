#pragma once

namespace engine {
class Engine;
}

namespace book {

// The book's start-up: run once by the program after the engine is up.
void startBook(engine::Engine& engine);

}  // namespace book
