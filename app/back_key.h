#pragma once

namespace engine {
class Engine;
struct KeyEvent;
}  // namespace engine

namespace book {

// The back-key handler of the whole app. A released "back" opens
// the question "EXIT" / "ARE YOU SURE?" with "NO" and "YES" and is reported as
// handled; every other key event is passed on. Each alert is answered on its
// own: "NO" cancels that alert, "YES" ends the app at once. Nothing is kept
// from one key event to the next, so every release opens one more alert.
bool onBackKey(engine::Engine& engine, const engine::KeyEvent& event);

}  // namespace book
