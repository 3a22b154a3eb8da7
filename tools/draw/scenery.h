#pragma once

#include "draw/canvas.h"

namespace draw {

// Friendly outdoor pieces shared by the splash and the menu backgrounds.
void cloud(Canvas& canvas, Vec2 centre, float size);
void sun(Canvas& canvas, Vec2 centre, float radius);
void balloon(Canvas& canvas, Vec2 centre, float radius, Rgba colour);
void flower(Canvas& canvas, Vec2 centre, float size, Rgba petals);
// Sharp-edged rays around a point, alternating with the background.
void sunburst(Canvas& canvas, Vec2 centre, int rays, float reach, Rgba colour);

}  // namespace draw
