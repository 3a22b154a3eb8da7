#pragma once

namespace engine {
class Engine;
}

namespace book {

// The book's start-up, run once by the program after the engine is up: the
// scenes are registered, the content-area configuration is evaluated from
// the device information, the driver's state gains the book's fields, and
// then main runs.
void startBook(engine::Engine& engine);

}  // namespace book
