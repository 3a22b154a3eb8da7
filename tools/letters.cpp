/*
 * Renders each letter into a canvas the size of its rectangle and passes it to the writer. The
 * point size is searched for first with the outline included, then a plain and an outlined mask
 * from the same font are laid over each other.
 */
#include "letters.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "asset_inventory.h"
#include "draw/text.h"
#include "draw/utf8.h"

namespace assets {
namespace {

// Thick enough to read as a colouring-book line, thin enough that the
// three dots of tha and shin stay apart.
int outlineWidth(const PixelRect& rect) {
    // This is 2.1 % of the longer side, so 800 gives 16.8, rounded to 17.
    return std::clamp(static_cast<int>(std::lround(std::max(rect.width, rect.height) * 0.021)), 12, 22);
}

draw::Canvas letterPicture(const LetterAsset& letter, const std::string& fontPath) {
    const PixelRect& rect = letter.rect;
    const int outline = outlineWidth(rect);
    const int margin = std::max(6, static_cast<int>(std::lround(std::min(rect.width, rect.height) * 0.03)));
    const std::string text = draw::utf8(letter.codepoint);
    const int size = draw::fittingPointSize(fontPath, true, text, rect.width - 2 * margin, rect.height - 2 * margin,
                                            2000, outline);
    const draw::FontHandle font = draw::openFont(fontPath, size, true);
    if (!font) throw std::runtime_error("cannot open " + fontPath);

    const draw::Mask inside = draw::renderText(font.get(), text);
    const draw::Mask outer = draw::renderText(font.get(), text, outline);
    const draw::PixelBox ink = draw::inkBounds(outer);
    // Subtracting the ink's own offset cancels the blank columns before it, so the visible ink is
    // centred.
    const int left = (rect.width - ink.width) / 2 - ink.x;
    const int top = (rect.height - ink.height) / 2 - ink.y;

    draw::Canvas picture(rect.width, rect.height);
    picture.fillMask(outer, left, top, draw::palette::kInk);
    // The plain mask lacks the outline's extra edge, so it moves in by that much. Erasing clears
    // whatever ink the outer mask left inside the letter.
    if (letter.hollow) picture.eraseMask(inside, left + outline, top + outline);
    else picture.fillMask(inside, left + outline, top + outline, draw::palette::kWhite);
    return picture;
}

}  // namespace

void writeLetterPictures(AssetWriter& out, const Fonts& fonts) {
    for (const LetterAsset& letter : kLetters) {
        out.image(letterFile(letter), letterPicture(letter, fonts.arabic));
    }
}

}  // namespace assets
