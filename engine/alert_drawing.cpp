// How an alert looks: the page dimmed, a rounded box, a bold title, the text,
// rounded buttons. Where each part goes is the alert's layout, the one taps use.
#include "alerts.h"
#include "renderer.h"

namespace engine {
namespace {

const Color kDim{0, 0, 0, 0.35f};
const Color kBox{0.97f, 0.97f, 0.98f, 1};
const Color kButton{0.86f, 0.9f, 0.97f, 1};

Color inkOf(AlertLayout::Part part) {
    switch (part) {
        case AlertLayout::Part::Title: return {0.1f, 0.1f, 0.12f, 1};
        case AlertLayout::Part::Text: return {0.25f, 0.25f, 0.3f, 1};
        case AlertLayout::Part::Button: return {0.1f, 0.35f, 0.85f, 1};
    }
    return {};
}

}  // namespace

void Renderer::drawAlerts(const Alerts& alerts) {
    for (const auto& alert : alerts.open()) {
        const AlertLayout& layout = alert.layout;
        fillRect(0, 0, kDesignWidth, kDesignHeight, kDim, 1);
        fillRoundedRect(layout.box, AlertLayout::kCornerRadius, kBox, 1);
        for (const Bounds& button : layout.buttons) fillRoundedRect(button, AlertLayout::kButtonRadius, kButton, 1);
        for (const auto& line : layout.lines)
            drawText(line.text, (line.bounds.xMin + line.bounds.xMax) / 2, (line.bounds.yMin + line.bounds.yMax) / 2,
                     line.size, inkOf(line.part), 1, line.bold, line.bounds.width());
    }
}

}  // namespace engine
