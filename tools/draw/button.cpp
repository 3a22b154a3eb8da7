/*
 * Builds button faces from back to front: a bordered face, then a translucent white gloss cut to
 * the face's shape. The round button first lays down a shadow.
 */
#include "draw/button.h"

namespace draw {

void roundButton(Canvas& canvas, Vec2 centre, float radius, Rgba face) {
    // At radius 100 the rim is 9. Shadow and rim both reach 95.5 from their centres, but the
    // shadow's lies 9.9 lower, so it shows as a crescent below.
    const float rim = radius * 0.09f;
    canvas.fill(circle({centre.x, centre.y + rim * 0.8f}, radius - rim / 2), rgb(0x000000, 60));
    const Shape faceShape = circle({centre.x, centre.y - rim * 0.3f}, radius - rim);
    canvas.fillWithBorder(faceShape, face, palette::kInk, rim);
    const float r = radius - rim * 2;
    canvas.fill(intersect(circle({centre.x, centre.y - rim * 0.3f}, r),
                          ellipse({centre.x, centre.y - r * 0.55f}, r * 0.78f, r * 0.42f)),
                withAlpha(palette::kWhite, 70));
}

void tile(Canvas& canvas, Box box, float cornerRadius, Rgba face, float rimWidth) {
    // A border straddles its outline, so this inset keeps the rim's outer edge on the box.
    const Box inner{box.x0 + rimWidth / 2, box.y0 + rimWidth / 2, box.x1 - rimWidth / 2, box.y1 - rimWidth / 2};
    canvas.fillWithBorder(roundedRect(inner, cornerRadius), face, palette::kInk, rimWidth);
    const float w = inner.x1 - inner.x0;
    const float h = inner.y1 - inner.y0;
    canvas.fill(intersect(roundedRect(inner, cornerRadius),
                          ellipse({inner.x0 + w / 2, inner.y0 + h * 0.12f}, w * 0.48f, h * 0.3f)),
                withAlpha(palette::kWhite, 60));
}

}  // namespace draw
