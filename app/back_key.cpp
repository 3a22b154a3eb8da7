/*
 * Turns a released back key into an exit question whose answer handler finds its own alert through
 * a shared handle.
 */
#include "app/back_key.h"

#include <memory>

#include "engine/engine.h"

namespace book {

bool onBackKey(engine::Engine& engine, const engine::KeyEvent& event) {
    if (event.keyName != "back" || event.phase != "up") return false;
    // The handle of this alert, for its own answer handler.
    auto handle = std::make_shared<engine::AlertId>(0);
    *handle = engine.alerts().show("EXIT", "ARE YOU SURE?", {"NO", "YES"},
                                   [&engine, handle](const engine::AlertAnswer& answer) {
                                       // The handle gets its number only after show returns, so
                                       // the lambda shares the pointer; a copied number would
                                       // still be 0.
                                       if (answer.action != "clicked") return;
                                       if (answer.index == 1) engine.alerts().cancel(*handle);
                                       else if (answer.index == 2) engine.system().requestExit();
                                   });
    return true;
}

}  // namespace book
