/*
 * Draws the round control icons and hands each to the writer under its inventory name. Every icon
 * starts from the same button base and then lays its symbol around the face centre. Later fills
 * cover earlier ones, so the order of the fills is the stacking order. The sizes given here must
 * equal those in the inventory, or the writer throws.
 */
#include "controls.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "draw/button.h"

namespace assets {
namespace {

using namespace draw;

constexpr float kPi = std::numbers::pi_v<float>;

Vec2 onCircle(Vec2 centre, float radius, float angle) {
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

// The face of a control sits a little above its centre to leave room for
// the shadow; symbols follow it.
Vec2 faceCentre(const Canvas& c) {
    const float radius = std::min(c.width(), c.height()) / 2.0f;
    // Both factors repeat roundButton's: a rim of 0.09 of the radius and a face lifted by 0.3 of
    // the rim. They must change together. On a 150 by 150 button the symbol centre lies about 2
    // pixels above the middle.
    return {c.width() / 2.0f, c.height() / 2.0f - radius * 0.09f * 0.3f};
}

Canvas button(int width, int height, Rgba face) {
    Canvas c(width, height);
    roundButton(c, {width / 2.0f, height / 2.0f}, std::min(width, height) / 2.0f - 1, face);
    return c;
}

Canvas cross() {
    Canvas c = button(112, 110, palette::kRed);
    const Vec2 m = faceCentre(c);
    const float arm = 24;
    c.fill(capsule({m.x - arm, m.y - arm}, {m.x + arm, m.y + arm}, 17), palette::kWhite);
    c.fill(capsule({m.x - arm, m.y + arm}, {m.x + arm, m.y - arm}, 17), palette::kWhite);
    return c;
}

Canvas circularArrow() {
    Canvas c = button(120, 120, palette::kGreen);
    const Vec2 m = faceCentre(c);
    const float radius = 28;
    const float width = 12;
    // The gap opens at the upper right; the head sits on its clockwise end.
    const float gapStart = -kPi * 0.42f;
    const float gapEnd = -kPi * 0.05f;
    // Rows count downwards, so negative angles point up: the gap runs from about -76 to -9
    // degrees. The wedge reaches out to 80 while the ring ends at 34, so the cut goes right
    // through it.
    const Shape gap = polygon(
        {m, onCircle(m, 80, gapStart), onCircle(m, 80, (gapStart + gapEnd) / 2), onCircle(m, 80, gapEnd)});
    c.fill(subtract(outline(circle(m, radius), width), gap), palette::kWhite);
    const Vec2 base = onCircle(m, radius, gapStart);
    // A quarter turn further on, which is clockwise on the picture, so the head points into the
    // gap.
    const Vec2 tangent{std::cos(gapStart + kPi / 2), std::sin(gapStart + kPi / 2)};
    const Vec2 radial{std::cos(gapStart), std::sin(gapStart)};
    const float half = 18;
    const float length = 22;
    // The head starts 2 pixels behind the ring's end, so the two overlap without a seam.
    const Vec2 back = base - tangent * 2;
    c.fill(polygon({back + radial * half, back - radial * half, base + tangent * length}), palette::kWhite);
    return c;
}

Canvas camera() {
    Canvas c = button(110, 112, palette::kBlue);
    const Vec2 m = faceCentre(c);
    c.fill(roundedRect({m.x - 12, m.y - 24, m.x + 12, m.y - 10}, 4), palette::kWhite);
    c.fill(roundedRect({m.x - 29, m.y - 16, m.x + 29, m.y + 22}, 8), palette::kWhite);
    // The white disc on top leaves a blue ring 6 pixels wide as the lens.
    c.fill(circle({m.x, m.y + 3}, 14), palette::kBlue);
    c.fill(circle({m.x, m.y + 3}, 8), palette::kWhite);
    c.fill(circle({m.x + 20, m.y - 8}, 3.5f), palette::kYellow);
    return c;
}

Canvas info() {
    Canvas c = button(150, 150, palette::kTeal);
    const Vec2 m = faceCentre(c);
    c.fill(circle({m.x, m.y - 30}, 11), palette::kWhite);
    c.fill(capsule({m.x, m.y - 6}, {m.x, m.y + 34}, 20), palette::kWhite);
    return c;
}

// Two beamed eighth notes.
Shape notes(Vec2 m) {
    const float tilt = -0.35f;
    const Vec2 left{m.x - 19, m.y + 24};
    const Vec2 right{m.x + 21, m.y + 16};
    Shape heads = unite(rotate(ellipse(left, 15, 11), left, tilt), rotate(ellipse(right, 15, 11), right, tilt));
    // Both stems are 50 long; the right one starts and ends 8 higher, like its head.
    Shape stems = unite(capsule({left.x + 12, left.y - 4}, {left.x + 12, m.y - 30}, 8),
                        capsule({right.x + 12, right.y - 4}, {right.x + 12, m.y - 38}, 8));
    // The beam's ends lie 4 pixels either side of the stem lines (8 and 16 around 12), so it
    // covers both stem tops.
    Shape beam = polygon(
        {{left.x + 8, m.y - 30}, {right.x + 16, m.y - 42}, {right.x + 16, m.y - 26}, {left.x + 8, m.y - 14}});
    return unite(unite(heads, stems), beam);
}

Canvas musicOn() {
    Canvas c = button(150, 150, palette::kOrange);
    c.fill(notes(faceCentre(c)), palette::kWhite);
    return c;
}

Canvas musicOff() {
    Canvas c = button(150, 150, rgb(0x9AA5B8));
    const Vec2 m = faceCentre(c);
    c.fill(notes(m), palette::kWhite);
    const float arm = 40;
    c.fillWithBorder(capsule({m.x - arm, m.y - arm}, {m.x + arm, m.y + arm}, 15), palette::kRed, palette::kWhite, 7);
    return c;
}

}  // namespace

void writeControls(AssetWriter& out) {
    out.image("zrn_save.png", camera());
    out.image("zrn_reaload.png", circularArrow());
    out.image("zrn_xbtn.png", cross());
    out.image("zrn_info.png", info());
    out.image("p2_p1_music.png", musicOn());
    out.image("p2_p1_nomusic.png", musicOff());
}

}  // namespace assets
