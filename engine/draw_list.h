#pragma once
#include "display.h"

namespace engine {

// One thing a frame draws, in drawing order: a leaf of the display tree, or
// an overlay drawn by the engine above the stage (banner, alerts).
struct DrawItem {
    const DisplayObject* object = nullptr;        // null for an overlay; valid only while the tree stands
    unsigned long long key = 0;                   // the object's serial, or an overlay's own key
    unsigned long long version = 0;               // the object's own changes, or the overlay's content
    double ox = 0, oy = 0, sx = 1, sy = 1;        // the parent's placement in design space
    double x = 0, y = 0, xScale = 1, yScale = 1;  // the item's own
    double alpha = 1;                             // with every ancestor's opacity
    Bounds box;                                   // window pixels it may touch
    Bounds fresh;                                 // paint layers: pixels laid since the last present
};

// Visits the leaves a frame draws, bottom first, with their parent's
// placement and their opacity. Hidden, transparent and layer-drawn objects
// are skipped with everything in them.
template <typename Visit>
void forEachDrawn(const DisplayObject& object, double ox, double oy, double sx, double sy, double alpha,
                  Visit&& visit) {
    if (!object.isVisible() || object.drawnByLayer()) return;
    const double a = alpha * object.alpha();
    if (a <= 0) return;
    if (object.kind() != DisplayObject::Kind::Group) {
        visit(object, ox, oy, sx, sy, a);
        return;
    }
    const double cx = ox + sx * object.x(), cy = oy + sy * object.y();
    const double osx = sx * object.xScale(), osy = sy * object.yScale();
    for (const auto& child : static_cast<const Group&>(object).children())
        forEachDrawn(*child, cx, cy, osx, osy, a, visit);
}

}  // namespace engine
