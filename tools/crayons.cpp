/*
 * Draws every crayon and its mark on canvases of the same size and passes both to the writer. Both
 * are built on one silhouette: the mark lays down its glow first and then paints the same crayon
 * over it, so the two pictures line up exactly. Crayon numbers start at 1, while the colour table
 * is indexed from 0.
 */
#include "crayons.h"

#include <utility>

#include "asset_inventory.h"
#include "draw/canvas.h"

namespace assets {
namespace {

using namespace draw;

// Narrow enough that a mark's glow still fits inside the picture.
constexpr float kHalfBody = 38;
constexpr float kRim = 5;
constexpr float kConeTop = 30;
constexpr float kConeBottom = 104;

Shape silhouette(float cx) {
    // The cone reaches 2 pixels into the body so that no seam shows where they join.
    const Shape cone = polygon({{cx - 11, kConeTop},
                                {cx + 11, kConeTop},
                                {cx + kHalfBody, kConeBottom + 2},
                                {cx - kHalfBody, kConeBottom + 2}});
    const Shape point = circle({cx, kConeTop + 2}, 11);
    // The body runs 20 pixels past the picture's lower edge, so its rounded end and border there
    // are cut off.
    const Shape body = roundedRect({cx - kHalfBody, kConeBottom, cx + kHalfBody, kCrayonHeight + 20.0f}, 6);
    return unite(unite(cone, point), body);
}

void paintCrayon(Canvas& c, Rgba colour) {
    const float cx = c.width() / 2.0f;
    // Of the present colours only white (765) passes; the next highest sum is 509. White shine
    // would not show on it, so its alpha becomes 0 and its bands turn grey.
    const bool pale = colour.r + colour.g + colour.b > 600;
    const Rgba band = pale ? rgb(0xC9CED8) : darker(colour, 0.35f);
    const Rgba shine = withAlpha(palette::kWhite, pale ? 0 : 90);

    c.fillWithBorder(silhouette(cx), colour, palette::kInk, kRim);
    // The wax tip is worn a little lighter than the paper wrapper.
    c.fill(
        polygon({{cx - 7, kConeTop + 4}, {cx - 2, kConeTop}, {cx - 20, kConeBottom - 4}, {cx - 28, kConeBottom - 4}}),
        withAlpha(palette::kWhite, pale ? 0 : 110));
    c.fill(capsule({cx - kHalfBody + kRim, kConeBottom + 1}, {cx + kHalfBody - kRim, kConeBottom + 1}, 5),
           palette::kInk);
    // Half the rim lies inside the outline, so the bands stop where the rim begins.
    for (float y : {128.0f, 206.0f}) {
        c.fill(roundedRect({cx - kHalfBody + kRim / 2, y, cx + kHalfBody - kRim / 2, y + 14}, 2), band);
    }
    // A label between the bands, in the crayon's own colour but lighter.
    c.fill(roundedRect({cx - 22, 152, cx + 22, 190}, 10), lighter(colour, pale ? 0.0f : 0.45f));
    c.fill(capsule({cx - 24, 230}, {cx - 24, kCrayonHeight - 30.0f}, 9), shine);
}

Canvas crayon(int k) {
    const CrayonColour& cc = kCrayonColours[static_cast<std::size_t>(k - 1)];
    Canvas c(crayonWidth(k), kCrayonHeight);
    paintCrayon(c, {static_cast<std::uint8_t>(cc.red), static_cast<std::uint8_t>(cc.green),
                    static_cast<std::uint8_t>(cc.blue), 255});
    return c;
}

Canvas crayonMark(int k) {
    const CrayonColour& cc = kCrayonColours[static_cast<std::size_t>(k - 1)];
    Canvas c(crayonWidth(k), kCrayonHeight);
    const float cx = c.width() / 2.0f;
    // A warm glow in soft rings so the chosen crayon stands out from its row.
    const Shape s = silhouette(cx);
    // Largest ring first, as each smaller one covers the middle of the last. The widest reaches 38
    // + 15 = 53 from the centre line, just inside the 54 that the narrowest picture offers.
    for (auto [grow, alpha] : {std::pair{15.0f, 110}, std::pair{11.0f, 170}, std::pair{7.0f, 255}}) {
        c.fill(inflate(s, grow), rgb(0xFFD21F, static_cast<std::uint8_t>(alpha)));
    }
    c.fill(inflate(s, 4.5f), palette::kWhite);
    paintCrayon(c, {static_cast<std::uint8_t>(cc.red), static_cast<std::uint8_t>(cc.green),
                    static_cast<std::uint8_t>(cc.blue), 255});
    return c;
}

}  // namespace

void writeCrayons(AssetWriter& out) {
    for (int k = 1; k <= kCrayonCount; ++k) {
        out.image(crayonFile(k), crayon(k));
        out.image(crayonMarkFile(k), crayonMark(k));
    }
}

}  // namespace assets
