/*
 * Paints small outdoor scenes by stacking shapes on a canvas from back to front. Each function
 * places its parts as multiples of one size around a centre, with y growing downwards, so a piece
 * scales as a whole apart from a few line widths fixed in pixels. Later fills cover earlier ones,
 * which makes the order of the calls part of the drawing.
 */
#include "draw/scenery.h"

#include <cmath>
#include <numbers>

namespace draw {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

void cloud(Canvas& canvas, Vec2 c, float s) {
    // The parts are united before painting so that the translucent shadow covers each pixel once;
    // separate fills would show darker patches where they overlap.
    const Shape puff = unite(unite(circle({c.x - s * 0.55f, c.y + s * 0.1f}, s * 0.42f),
                                   circle({c.x + s * 0.05f, c.y - s * 0.18f}, s * 0.55f)),
                             unite(circle({c.x + s * 0.62f, c.y + s * 0.12f}, s * 0.38f),
                                   roundedRect({c.x - s * 0.9f, c.y, c.x + s * 0.95f, c.y + s * 0.5f}, s * 0.25f)));
    canvas.fill(translate(puff, {0, s * 0.08f}), rgb(0x7FB8DA, 90));
    canvas.fill(puff, palette::kWhite);
}

void sun(Canvas& canvas, Vec2 c, float r) {
    // Twelve rays stand 30 degrees apart. Their round ends reach in to 1.12 r and the disc's
    // border ends at 1.04 r, so a small gap remains.
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * kPi / 6;
        const Vec2 from{c.x + std::cos(a) * r * 1.2f, c.y + std::sin(a) * r * 1.2f};
        const Vec2 to{c.x + std::cos(a) * r * 1.55f, c.y + std::sin(a) * r * 1.55f};
        canvas.fill(capsule(from, to, r * 0.16f), rgb(0xFFB703));
    }
    canvas.fillWithBorder(circle(c, r), rgb(0xFFD93D), rgb(0xFFB703), r * 0.08f);
    // A smile and two eyes.
    canvas.fill(circle({c.x - r * 0.32f, c.y - r * 0.15f}, r * 0.1f), palette::kInk);
    canvas.fill(circle({c.x + r * 0.32f, c.y - r * 0.15f}, r * 0.1f), palette::kInk);
    // Cutting the upper circle from the lower one leaves a crescent, 0.13 r thick at the bottom
    // (0.55 r less 0.42 r). The rectangle then trims off its tips above 0.1 r.
    const Shape smile = subtract(circle({c.x, c.y + r * 0.05f}, r * 0.5f), circle({c.x, c.y - r * 0.1f}, r * 0.52f));
    canvas.fill(intersect(smile, roundedRect({c.x - r, c.y + r * 0.1f, c.x + r, c.y + r}, 0)), palette::kInk);
    canvas.fill(circle({c.x - r * 0.55f, c.y + r * 0.22f}, r * 0.13f), rgb(0xFF8FA3, 150));
    canvas.fill(circle({c.x + r * 0.55f, c.y + r * 0.22f}, r * 0.13f), rgb(0xFF8FA3, 150));
}

void balloon(Canvas& canvas, Vec2 c, float r, Rgba colour) {
    const Vec2 knot{c.x, c.y + r * 1.2f};
    // The two string segments share an end point, and their round ends close the bend.
    canvas.fill(capsule(knot, {c.x - r * 0.15f, knot.y + r * 0.8f}, 4), palette::kInk);
    canvas.fill(capsule({c.x - r * 0.15f, knot.y + r * 0.8f}, {c.x + r * 0.1f, knot.y + r * 1.6f}, 4), palette::kInk);
    // The knot's tip sits at 1.1 r, above the body's lower edge at 1.18 r, so the body painted
    // next overlaps it and leaves no gap.
    canvas.fill(polygon({{knot.x - r * 0.12f, knot.y + r * 0.12f},
                         {knot.x + r * 0.12f, knot.y + r * 0.12f},
                         {knot.x, knot.y - r * 0.1f}}),
                darker(colour, 0.2f));
    canvas.fillWithBorder(ellipse(c, r, r * 1.18f), colour, palette::kInk, 6);
    canvas.fill(rotate(ellipse({c.x - r * 0.4f, c.y - r * 0.45f}, r * 0.14f, r * 0.3f),
                       {c.x - r * 0.4f, c.y - r * 0.45f}, 0.6f),
                withAlpha(palette::kWhite, 150));
}

void flower(Canvas& canvas, Vec2 c, float s, Rgba petals) {
    canvas.fill(capsule({c.x, c.y}, {c.x, c.y + s * 2.2f}, s * 0.22f), rgb(0x2E9E4F));
    canvas.fill(rotate(ellipse({c.x + s * 0.45f, c.y + s * 1.4f}, s * 0.45f, s * 0.18f),
                       {c.x + s * 0.45f, c.y + s * 1.4f}, -0.5f),
                rgb(0x2E9E4F));
    // Petals lie 60 degrees apart and overlap their neighbours. The middle disc comes last to hide
    // where their inner edges crowd together.
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * kPi / 3;
        canvas.fillWithBorder(circle({c.x + std::cos(a) * s * 0.55f, c.y + std::sin(a) * s * 0.55f}, s * 0.42f), petals,
                              palette::kInk, 3);
    }
    canvas.fillWithBorder(circle(c, s * 0.38f), rgb(0xFFD23F), palette::kInk, 3);
}

void sunburst(Canvas& canvas, Vec2 c, int rays, float reach, Rgba colour) {
    const float step = 2 * kPi / static_cast<float>(rays);
    for (int i = 0; i < rays; ++i) {
        const float a = static_cast<float>(i) * step;
        // A ray fills half a step and leaves the other half bare: 16 rays give steps of 22.5
        // degrees and rays of 11.25.
        canvas.fill(polygon({c,
                             {c.x + std::cos(a) * reach, c.y + std::sin(a) * reach},
                             {c.x + std::cos(a + step / 2) * reach, c.y + std::sin(a + step / 2) * reach}}),
                    colour);
    }
}

}  // namespace draw
