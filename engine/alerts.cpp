/*
 * Keeps the open alerts in a list, newest last, and sends both clicks and cancels through close.
 * Opening or closing one marks the screen as changed.
 */
#include "alerts.h"

#include <algorithm>

#include "display.h"

namespace engine {

AlertId Alerts::show(std::string title, std::string text, std::vector<std::string> buttons,
                     std::function<void(const AlertAnswer&)> handler) {
    const AlertId id = nextId_++;
    // Must come before the moves below, which take the strings it reads.
    AlertLayout layout = layoutAlert(title, text, buttons, measure_);
    open_.push_back(
        Alert{id, std::move(title), std::move(text), std::move(buttons), std::move(handler), std::move(layout)});
    DisplayObject::touchRevision();  // alerts are drawn: the screen changed
    return id;
}

void Alerts::close(AlertId id, const AlertAnswer& answer) {
    auto it = std::find_if(open_.begin(), open_.end(), [&](const Alert& a) { return a.id == id; });
    if (it == open_.end()) return;
    // The handler is moved out and the alert erased before the call, so a handler may open or
    // cancel alerts itself. An id already closed is ignored above.
    auto handler = std::move(it->handler);
    open_.erase(it);
    DisplayObject::touchRevision();
    if (handler) handler(answer);
}

void Alerts::cancel(AlertId id) { close(id, AlertAnswer{"cancelled", 0}); }

bool Alerts::answerTopmost(int button) {
    if (open_.empty()) return false;
    const Alert& top = open_.back();
    if (button < 1 || button > static_cast<int>(top.buttons.size())) return false;
    // top refers into open_ and is gone once close returns, so it is not read again.
    close(top.id, AlertAnswer{"clicked", button});
    return true;
}

void Alerts::tap(double x, double y) {
    if (open_.empty()) return;
    const auto& layout = open_.back().layout;
    for (std::size_t i = 0; i < layout.buttons.size(); ++i)
        if (layout.buttons[i].contains(x, y)) {
            answerTopmost(static_cast<int>(i) + 1);
            return;
        }
}

}  // namespace engine
