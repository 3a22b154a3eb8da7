#include "alerts.h"

#include <algorithm>

#include "display.h"

namespace engine {

AlertId Alerts::show(std::string title, std::string text, std::vector<std::string> buttons,
                     std::function<void(const AlertAnswer&)> handler) {
    const AlertId id = nextId_++;
    open_.push_back(Alert{id, std::move(title), std::move(text), std::move(buttons), std::move(handler)});
    DisplayObject::touchRevision();  // alerts are drawn: the screen changed
    return id;
}

void Alerts::close(AlertId id, const AlertAnswer& answer) {
    auto it = std::find_if(open_.begin(), open_.end(), [&](const Alert& a) { return a.id == id; });
    if (it == open_.end()) return;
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
    close(top.id, AlertAnswer{"clicked", button});
    return true;
}

Alerts::Layout Alerts::layoutOf(const Alert& alert) {
    Layout layout;
    const double w = 900, h = 420, cx = kDesignWidth / 2, cy = kDesignHeight / 2;
    layout.box = {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
    const int n = std::max<int>(1, static_cast<int>(alert.buttons.size()));
    const double gap = 30, bh = 110, top = layout.box.yMax - gap - bh;
    const double bw = (w - gap * (n + 1)) / n;
    for (int i = 0; i < static_cast<int>(alert.buttons.size()); ++i) {
        const double x0 = layout.box.xMin + gap + i * (bw + gap);
        layout.buttons.push_back({x0, top, x0 + bw, top + bh});
    }
    return layout;
}

void Alerts::tap(double x, double y) {
    if (open_.empty()) return;
    const Layout layout = layoutOf(open_.back());
    for (std::size_t i = 0; i < layout.buttons.size(); ++i)
        if (layout.buttons[i].contains(x, y)) {
            answerTopmost(static_cast<int>(i) + 1);
            return;
        }
}

}  // namespace engine
