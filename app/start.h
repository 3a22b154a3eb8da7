#pragma once
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace book {

struct BookState;

// The book's start-up, run once by the program after the engine is up: the
// scenes are registered, the content-area configuration is evaluated from
// the device information, the driver's state gains the book's fields, and
// then main runs. The book state must outlive the engine's scenes.
void startBook(engine::Engine& engine, BookState& book);

// The resource files that the book's first frame shows: the splash page's
// picture, for the engine to decode while it starts.
std::vector<std::string> firstFrameImages();

}  // namespace book
