#pragma once
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace book {

// The book's start-up, run once by the program after the engine is up: the
// scenes are registered, the content-area configuration is evaluated from
// the device information, the driver's state gains the book's fields, and
// then main runs.
void startBook(engine::Engine& engine);

// The resource files that the book's first frame shows: the splash page's
// picture, for the engine to decode while it starts.
std::vector<std::string> firstFrameImages();

}  // namespace book
