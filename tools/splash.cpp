/*
 * Paints one 2048 by 1536 picture and hands it to the asset writer at the end. Painting runs from
 * back to front: sky and clouds, then the letter bubbles and stars, then the crayons, so later
 * shapes cover earlier ones where they meet. Positions are fixed canvas coordinates with y growing
 * downwards.
 */
#include "splash.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "asset_inventory.h"
#include "draw/button.h"
#include "draw/scenery.h"
#include "draw/text.h"
#include "draw/utf8.h"

namespace assets {
namespace {

using namespace draw;

// A crayon lying at an angle: body, cone and rounded point.
void crayonAt(Canvas& c, Vec2 tip, float angle, float length, Rgba colour) {
    const float w = 30;
    const Shape point = circle({tip.x, tip.y + 8}, 8);
    // The crayon is built upright, with the tip on top and the body reaching down from it, and is
    // turned afterwards.
    const Shape cone = polygon(
        {{tip.x - 8, tip.y + 6}, {tip.x + 8, tip.y + 6}, {tip.x + w, tip.y + 70}, {tip.x - w, tip.y + 70}});
    const Shape body = roundedRect({tip.x - w, tip.y + 66, tip.x + w, tip.y + length}, 8);
    // Uniting the parts first gives one outline around the whole crayon, with no ink lines at the
    // joints.
    const Shape all = rotate(unite(unite(point, cone), body), tip, angle);
    c.fillWithBorder(all, colour, palette::kInk, 7);
    // The two darker bands are turned about the same tip by the same angle, so they stay in place
    // on the body. They stop 3 short of each side.
    for (float y : {110.0f, 150.0f}) {
        c.fill(rotate(roundedRect({tip.x - w + 3, tip.y + y, tip.x + w - 3, tip.y + y + 12}, 2), tip, angle),
               darker(colour, 0.3f));
    }
}

}  // namespace

void writeSplash(AssetWriter& out, const Fonts& fonts) {
    Canvas c(2048, 1536, rgb(0xFFE066));
    sunburst(c, {1024, 700}, 24, 1800, rgb(0xFFEA8A));
    cloud(c, {260, 200}, 120);
    cloud(c, {1800, 240}, 100);
    cloud(c, {1650, 130}, 60);

    // Three letter bubbles: alif, ba, ta, read right to left.
    const std::array<Rgba, 3> bubbleColours{palette::kRed, palette::kBlue, palette::kGreen};
    // The x values fall from right to left, so the first entry of kLetters lands in the rightmost
    // bubble.
    const std::array<Vec2, 3> bubbles{Vec2{1460, 640}, Vec2{1024, 560}, Vec2{588, 640}};
    for (std::size_t i = 0; i < 3; ++i) {
        roundButton(c, bubbles[i], 230, bubbleColours[i]);
        const std::string letter = utf8(kLetters[i].codepoint);
        const int outline = 10;
        // The size is worked out for each letter separately, which is why the font is opened anew
        // on each pass.
        const int size = fittingPointSize(fonts.arabic, true, letter, 260, 280, 800, outline);
        const FontHandle font = openFont(fonts.arabic, size, true);
        if (!font) throw std::runtime_error("cannot open " + fonts.arabic);
        drawText(c, font.get(), letter, {bubbles[i].x, bubbles[i].y - 6}, palette::kWhite, outline, palette::kInk);
    }
    for (Vec2 s : {Vec2{300, 620}, Vec2{1760, 560}, Vec2{760, 260}, Vec2{1300, 250}}) {
        c.fillWithBorder(star(s, 5, 60, 26), palette::kWhite, palette::kOrange, 6);
    }

    // A fan of crayons along the bottom, tips up.
    const std::array<Rgba, 9> colours{palette::kRed,    palette::kOrange, palette::kYellow,
                                      palette::kGreen,  palette::kTeal,   palette::kBlue,
                                      palette::kPurple, palette::kPink,   rgb(0x8B5A3C)};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Runs from -4 to 4, so the fifth crayon stands upright at x 1024. The first has its tip
        // at (424, 1150) and angle -0.48. The 4 is the middle index of nine colours and must
        // change with their number.
        const float t = static_cast<float>(i) - 4;
        crayonAt(c, {1024 + t * 150, 1030 + std::abs(t) * 30}, t * 0.12f, 700, colours[i]);
    }
    out.image("p1_p1_veltra_bg.png", c);
}

}  // namespace assets
