#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "alert_layout.h"

namespace engine {

using AlertId = std::uint64_t;

struct AlertAnswer {
    std::string action;  // "clicked" or "cancelled"
    int index = 0;       // the button chosen, from 1
};

// Modal alerts drawn by the engine above every scene. show() returns at once;
// the answer arrives later through the handler. Several can be open; taps go
// to the topmost only.
class Alerts {
public:
    struct Alert {
        AlertId id;
        std::string title, text;
        std::vector<std::string> buttons;
        std::function<void(const AlertAnswer&)> handler;
        AlertLayout layout;  // made once at show, for drawing and taps alike
    };

    // How texts are measured for layout; a rough estimate until set.
    void setTextMeasure(TextMeasure measure) { measure_ = std::move(measure); }

    AlertId show(std::string title, std::string text, std::vector<std::string> buttons,
                 std::function<void(const AlertAnswer&)> handler = {});
    // Closes the alert; its handler hears "cancelled".
    void cancel(AlertId id);
    // Answers the topmost alert with button (from 1). False if none or no such button.
    bool answerTopmost(int button);
    bool empty() const { return open_.empty(); }
    const std::vector<Alert>& open() const { return open_; }
    const Alert* topmost() const { return open_.empty() ? nullptr : &open_.back(); }

    // A tap while alerts are open: answers the topmost if a button was hit.
    void tap(double x, double y);
    void clear() { open_.clear(); }

private:
    void close(AlertId id, const AlertAnswer& answer);
    std::vector<Alert> open_;
    AlertId nextId_ = 1;
    TextMeasure measure_ = estimatedTextWidth;
};

}  // namespace engine
