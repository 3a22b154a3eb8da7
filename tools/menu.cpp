/*
 * Composes the menu's pictures: a scenic background, a frame with a hole for each letter button,
 * the coloured letter tiles, and the link buttons with their captions. writeMenu runs the
 * builders, each of which returns a finished canvas that goes to the writer under its file name.
 * Placement comes from page rectangles given by their centres, which are converted to each
 * picture's own top-left origin. The frame's holes and the tiles use the same button rectangles,
 * so the two stay aligned when the layout changes.
 */
#include "menu.h"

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

constexpr std::array<Rgba, 7> kTileColours{palette::kRed,  palette::kOrange, palette::kGreen, palette::kTeal,
                                           palette::kBlue, palette::kPurple, palette::kPink};

// Holes in the frame sit this far inside each button, so the tile's own edge
// never shows and the frame's rim outlines every button alike.
constexpr float kHoleInset = 6;
constexpr float kHoleRadius = 22;

// Turns a button's page rectangle into corners measured from the frame's top left. If the frame
// were 800 wide around 1000, its left edge would be 600, and a button 100 wide around 700 would
// span 50 to 150. Buttons count from 1.
Box buttonBoxOnFrame(int k) {
    const PixelRect b = letterButtonRect(k);
    const float left = kMenuFrameRect.centreX - kMenuFrameRect.width / 2.0f;
    const float top = kMenuFrameRect.centreY - kMenuFrameRect.height / 2.0f;
    const float x0 = b.centreX - b.width / 2.0f - left;
    const float y0 = b.centreY - b.height / 2.0f - top;
    return {x0, y0, x0 + b.width, y0 + b.height};
}

Box inset(Box b, float by) { return {b.x0 + by, b.y0 + by, b.x1 - by, b.y1 - by}; }

Canvas background() {
    Canvas c(kMenuBackgroundRect.width, kMenuBackgroundRect.height, rgb(0xA8E0FF));
    // Page units to picture units: the picture is centred off the page centre.
    const Vec2 origin{kMenuBackgroundRect.width / 2.0f - kMenuBackgroundRect.centreX,
                      kMenuBackgroundRect.height / 2.0f - kMenuBackgroundRect.centreY};
    // Lets the scene be laid out in page units, negative ones included. With a picture 2600 wide
    // centred on page x 1000, the offset is 300, so page x -150 lands on column 150.
    auto at = [origin](float x, float y) { return Vec2{x + origin.x, y + origin.y}; };

    sun(c, at(230, 190), 95);
    cloud(c, at(520, 110), 95);
    cloud(c, at(1660, 120), 80);
    cloud(c, at(-150, 420), 110);
    cloud(c, at(2250, 600), 120);
    balloon(c, at(130, 600), 70, palette::kRed);
    balloon(c, at(330, 500), 62, palette::kPurple);
    balloon(c, at(470, 720), 58, palette::kYellow);
    // The hills come before the flowers so that the stems stand in front of them, and the second
    // hill overlaps the first.
    c.fill(ellipse(at(1800, 1750), 1100, 470), rgb(0x5DC35A));
    c.fill(ellipse(at(250, 1700), 900, 440), palette::kGrass);
    flower(c, at(90, 1440), 30, palette::kPink);
    flower(c, at(330, 1470), 26, palette::kOrange);
    flower(c, at(520, 1400), 28, palette::kPurple);
    return c;
}

Canvas frame() {
    Canvas c(kMenuFrameRect.width, kMenuFrameRect.height);
    const Box whole{0, 0, static_cast<float>(c.width()), static_cast<float>(c.height())};
    // Half of the 8-wide border falls outside the shape, so the inset of 4 puts its outer edge
    // right on the picture's edge.
    c.fillWithBorder(roundedRect(inset(whole, 4), 36), rgb(0xFFC857), palette::kInk, 8);
    // Bright confetti in the wider gaps between rows.
    const std::array<Rgba, 5> confetti{palette::kRed, palette::kBlue, palette::kGreen, palette::kPink,
                                       palette::kPurple};
    // Buttons run four to a row, so row 0 compares buttons 1 and 5, and row 5 compares 21 and 25.
    // The stars go halfway between the lower edge of one and the upper edge of the other.
    for (int row : {0, 5}) {
        const Box above = buttonBoxOnFrame(row * 4 + 1);
        const Box below = buttonBoxOnFrame(row * 4 + 5);
        const float y = (above.y1 + below.y0) / 2;
        for (int i = 0; i < 9; ++i) {
            // Nine stars run from x 60 to 812, each turned 0.3 radians further than the one
            // before.
            const float x = 60.0f + i * 94.0f;
            c.fill(star({x, y}, 5, 15, 7, static_cast<float>(i) * 0.3f), confetti[static_cast<std::size_t>(i % 5)]);
        }
    }
    for (int k = 1; k <= kButtonCount; ++k) {
        // The fills go from large to small and the erase comes last, clearing the middle of both.
        // What stays around the hole is a white ring 5 wide with an ink ring 4 wide outside it.
        // Erasing earlier would let the fills close the hole again.
        const Shape hole = roundedRect(inset(buttonBoxOnFrame(k), kHoleInset), kHoleRadius);
        c.fill(inflate(hole, 9), palette::kInk);
        c.fill(inflate(hole, 5), palette::kWhite);
        c.erase(hole);
    }
    return c;
}

Canvas letterTile(int k, const std::string& arabicFont) {
    const PixelRect r = letterButtonRect(k);
    Canvas c(r.width, r.height);
    // Seven colours repeat from tile 8 on. In rows of four, a tile and the one below it are four
    // colours apart, so they never match.
    tile(c, {0, 0, static_cast<float>(r.width), static_cast<float>(r.height)}, 28,
         kTileColours[static_cast<std::size_t>((k - 1) % 7)], 6);
    const std::string text = utf8(kLetters[static_cast<std::size_t>(k - 1)].codepoint);
    const int outline = 5;
    // The outline is part of the measurement, so the outlined letter keeps within 62 % of the
    // width and 66 % of the height.
    const int size = fittingPointSize(arabicFont, true, text, static_cast<int>(r.width * 0.62),
                                      static_cast<int>(r.height * 0.66), 400, outline);
    // The search closes the fonts it tries, so the chosen size has to be opened again.
    const FontHandle font = openFont(arabicFont, size, true);
    if (!font) throw std::runtime_error("cannot open " + arabicFont);
    drawText(c, font.get(), text, {r.width / 2.0f, r.height / 2.0f + 2}, palette::kWhite, outline, palette::kInk);
    return c;
}

// App pictures for the link buttons.
void starPicture(Canvas& c, Box b) {
    const float w = b.x1 - b.x0;
    // The centre is taken half the width down, so the box must be square, as the 236 by 236 one
    // from appIcon is. The other two pictures rely on this too.
    const Vec2 m{b.x0 + w / 2, b.y0 + w / 2};
    c.fill(roundedRect(b, 40), rgb(0x7B4DDB));
    // The rays reach a full width from the centre, while a corner is only about 0.71 widths away.
    // They therefore fill the corners and spill over the box, which appIcon trims.
    sunburst(c, m, 16, w, rgb(0x8C60E6));
    c.fillWithBorder(star({m.x, m.y + 6}, 5, w * 0.36f, w * 0.17f), palette::kYellow, palette::kInk, 6);
    c.fill(circle({m.x - 14, m.y + 4}, 5), palette::kInk);
    c.fill(circle({m.x + 14, m.y + 4}, 5), palette::kInk);
    // The smile is the lower part of a ring: the rectangle starts 4 below the ring's centre and
    // drops everything above.
    c.fill(intersect(outline(circle({m.x, m.y + 10}, 14), 5), roundedRect({m.x - 20, m.y + 14, m.x + 20, m.y + 30}, 0)),
           palette::kInk);
    c.fill(star({b.x0 + 40, b.y0 + 40}, 4, 14, 5), palette::kWhite);
    c.fill(star({b.x1 - 42, b.y1 - 44}, 4, 12, 4), palette::kWhite);
}

void fishPicture(Canvas& c, Box b) {
    const float w = b.x1 - b.x0;
    const Vec2 m{b.x0 + w / 2, b.y0 + w / 2};
    c.fill(roundedRect(b, 40), rgb(0x3AB0FF));
    // The ellipse is centred 10 below the box, so with a width of 236 the water rises about 56
    // pixels. Intersecting it with the tile keeps the rounded corners free of it.
    c.fill(intersect(roundedRect(b, 40), ellipse({m.x, b.y1 + 10}, w * 0.7f, w * 0.28f)), rgb(0x1F8EE0));
    const Shape body = ellipse({m.x + 10, m.y}, w * 0.27f, w * 0.19f);
    const Shape tail = polygon(
        {{m.x - w * 0.12f, m.y}, {m.x - w * 0.36f, m.y - w * 0.16f}, {m.x - w * 0.36f, m.y + w * 0.16f}});
    // Body and tail are joined before the border is drawn, so no ink line crosses the fish where
    // they meet. The tail's tip lies inside the body to make that join solid.
    c.fillWithBorder(unite(body, tail), palette::kOrange, palette::kInk, 6);
    c.fill(circle({m.x + w * 0.2f, m.y - w * 0.04f}, 9), palette::kWhite);
    c.fill(circle({m.x + w * 0.21f, m.y - w * 0.04f}, 5), palette::kInk);
    // Each bubble sits 8 further right and 22 higher than the last, and grows by 2: radius 7, 9,
    // 11.
    for (int i = 0; i < 3; ++i) {
        c.fillWithBorder(circle({m.x + w * 0.3f + i * 8.0f, m.y - w * 0.25f - i * 22.0f}, 7.0f + i * 2.0f),
                         rgb(0xBFE9FF), palette::kWhite, 2);
    }
}

void castlePicture(Canvas& c, Box b) {
    const float w = b.x1 - b.x0;
    const Vec2 m{b.x0 + w / 2, b.y0 + w / 2};
    c.fill(roundedRect(b, 40), rgb(0x9FE3FF));
    c.fill(intersect(roundedRect(b, 40), ellipse({m.x, b.y1 + 20}, w * 0.8f, w * 0.3f)), palette::kGrass);
    // The walls end below the top of the grass and are painted after it, so the castle stands on
    // the hill and not behind it.
    const float base = b.y1 - w * 0.16f;
    const Shape keep = roundedRect({m.x - w * 0.22f, m.y - w * 0.08f, m.x + w * 0.22f, base}, 4);
    const Shape left = roundedRect({m.x - w * 0.36f, m.y - w * 0.16f, m.x - w * 0.2f, base}, 4);
    const Shape right = roundedRect({m.x + w * 0.2f, m.y - w * 0.16f, m.x + w * 0.36f, base}, 4);
    // The towers overlap the keep by 0.02 of the width, and uniting the three gives them one
    // shared outline.
    c.fillWithBorder(unite(keep, unite(left, right)), rgb(0xFF9EC7), palette::kInk, 6);
    // 0.28 is the middle of a tower that spans 0.2 to 0.36. The roof's half width of 0.11 against
    // the tower's 0.08 leaves eaves of 0.03 on each side.
    for (float x : {-0.28f, 0.28f}) {
        c.fillWithBorder(polygon({{m.x + w * (x - 0.11f), m.y - w * 0.16f},
                                  {m.x + w * (x + 0.11f), m.y - w * 0.16f},
                                  {m.x + w * x, m.y - w * 0.4f}}),
                         palette::kBlue, palette::kInk, 6);
    }
    c.fillWithBorder(
        polygon({{m.x - w * 0.16f, m.y - w * 0.08f}, {m.x + w * 0.16f, m.y - w * 0.08f}, {m.x, m.y - w * 0.3f}}),
        palette::kRed, palette::kInk, 6);
    c.fillWithBorder(roundedRect({m.x - w * 0.07f, base - w * 0.2f, m.x + w * 0.07f, base + 2}, w * 0.07f),
                     rgb(0x8B5A3C), palette::kInk, 5);
}

using Picture = void (*)(Canvas&, Box);

Canvas appIcon(int height, const char* caption, Picture picture, const std::string& captionFont) {
    Canvas c(280, height);
    // Icon and caption take 316 rows; the rest is shared above and below.
    const float top = (static_cast<float>(height) - 316) / 2;
    // The 316 rows are 236 of icon, 18 of gap and 62 of caption. A height of 332 gives top 8, an
    // icon from 8 to 244 and a caption from 262 to 324.
    const Box icon{22, top, 258, top + 236};
    c.fill(roundedRect({icon.x0, icon.y0 + 8, icon.x1, icon.y1 + 8}, 44), rgb(0x000000, 60));
    // Pictures may paint past their box (rays, waves): clip them to the icon.
    Canvas art(c.width(), c.height());
    // The picture gets a canvas of its own because the erase below would otherwise also remove the
    // shadow already painted on c.
    picture(art, icon);
    // Subtracting the icon from the whole canvas leaves everything around it, which is the area to
    // clear.
    art.erase(subtract(roundedRect({0, 0, static_cast<float>(c.width()), static_cast<float>(height)}, 0),
                       roundedRect(icon, 40)));
    c.draw(art, 0, 0);
    // Drawn after the artwork, the band covers 4 pixels on each side of the clipped edge.
    c.fill(outline(roundedRect(icon, 40), 8), palette::kInk);

    const float pillTop = icon.y1 + 18;
    const Box pill{14, pillTop, 266, pillTop + 62};
    c.fillWithBorder(roundedRect(pill, 31), palette::kWhite, palette::kInk, 5);
    const int size = fittingPointSize(captionFont, false, caption, 200, 36, 60);
    const FontHandle font = openFont(captionFont, size, false);
    if (!font) throw std::runtime_error("cannot open " + captionFont);
    drawText(c, font.get(), caption, {140, (pill.y0 + pill.y1) / 2}, palette::kInk);
    return c;
}

Canvas moreApps(const std::string& captionFont) {
    Canvas c(241, 58);
    // The border reaches 2.5 pixels past the shape, so the inset of 3 keeps all of it on the
    // picture.
    c.fillWithBorder(roundedRect({3, 3, 238, 55}, 26), rgb(0xFF7F50), palette::kInk, 5);
    // The text is measured without its outline. The 3 pixels drawText adds on each side bring the
    // limit to about 186 by 34, still inside the 235 by 52 pill.
    const int size = fittingPointSize(captionFont, false, "More apps", 180, 28, 40);
    const FontHandle font = openFont(captionFont, size, false);
    if (!font) throw std::runtime_error("cannot open " + captionFont);
    drawText(c, font.get(), "More apps", {120.5f, 29}, palette::kWhite, 3, palette::kInk);
    return c;
}

}  // namespace

void writeMenu(AssetWriter& out, const Fonts& fonts) {
    out.image("p2_bguni.png", background());
    for (int k = 1; k <= kButtonCount; ++k) out.image(letterButtonFile(k), letterTile(k, fonts.arabic));
    out.image("p2_layer_1.png", frame());
    // The heights differ only in the blank rows shared above and below: 8 each for 332, 24 for 364
    // and 14 for 344.
    out.image("p2_title.png", appIcon(332, "Sabrik", starPicture, fonts.caption));
    out.image("p2_mardel.png", appIcon(364, "Mardel", fishPicture, fonts.caption));
    out.image("p2_kastel.png", appIcon(344, "Kastel", castlePicture, fonts.caption));
    out.image("p2_otherapps.png", moreApps(fonts.caption));
}

}  // namespace assets
