#pragma once
#include <vector>

#include "draw_list.h"

namespace engine {

// Whether two items draw the same pixels.
bool drawsSame(const DrawItem& a, const DrawItem& b);

// The window pixels that differ between a frame of items `before` and one of
// items `now`: what appeared, went, changed or moved in the drawing order;
// for a paint layer that only took new marks, the pixels laid. Empty when
// both frames look alike. Only `now`'s objects are looked at.
Bounds changedRegion(const std::vector<DrawItem>& before, const std::vector<DrawItem>& now);

// The smallest box holding both; empty boxes count for nothing.
Bounds unite(const Bounds& a, const Bounds& b);
// What lies in both; empty when nothing does.
Bounds intersect(const Bounds& a, const Bounds& b);
inline bool isEmpty(const Bounds& b) { return b.width() <= 0 || b.height() <= 0; }

}  // namespace engine
