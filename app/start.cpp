#include "app/start.h"

#include "engine/engine.h"

namespace book {

void startBook(engine::Engine& engine) { engine.console().print("book start-up not built yet"); }

}  // namespace book
