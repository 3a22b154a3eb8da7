/*
 * Turns strings into coverage masks with SDL_ttf and paints them by their visible ink. Both
 * drawing and the size search rely on renderText followed by inkBounds, so what is measured is
 * what gets painted. SDL_ttf must be initialised before any font is opened.
 */
#include "draw/text.h"

#include <SDL.h>

#include <cmath>
#include <string>

namespace draw {

FontHandle openFont(const std::string& path, int pointSize, bool arabic) {
    FontHandle font(TTF_OpenFont(path.c_str(), pointSize));
    if (font && arabic) {
        TTF_SetFontDirection(font.get(), TTF_DIRECTION_RTL);
        TTF_SetFontScriptName(font.get(), "Arab");
    }
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    return font;
}

Mask renderText(TTF_Font* font, std::string_view utf8, int outline) {
    TTF_SetFontOutline(font, outline);
    // The view need not end in a null character, which SDL_ttf expects, hence the copy.
    const std::string text(utf8);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    // The outline is a setting kept on the font, so it is cleared before the failure check; later
    // calls find the font plain either way.
    TTF_SetFontOutline(font, 0);
    Mask mask;
    if (rendered == nullptr) return mask;
    // RGBA32 fixes the byte order in memory on every platform, which puts alpha at offset 3 of
    // each pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (rgba == nullptr) return mask;
    mask.width = rgba->w;
    mask.height = rgba->h;
    mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are pitch bytes apart, which can be more than four times the width.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            mask.coverage[static_cast<std::size_t>(y) * mask.width + x] = row[x * 4 + 3] / 255.0f;
        }
    }
    SDL_FreeSurface(rgba);
    return mask;
}

void drawText(Canvas& canvas, TTF_Font* font, std::string_view utf8, Vec2 centre, Rgba colour, int outlineWidth,
              Rgba outlineColour) {
    const Mask plain = renderText(font, utf8);
    const PixelBox ink = inkBounds(plain);
    if (ink.width == 0) return;
    // Centre the ink, not the line box, so captions sit visually in the middle.
    const int left = static_cast<int>(std::lround(centre.x - ink.x - ink.width / 2.0f));
    // For centre 100 and ink starting at row 10 with height 40, top is 70 and the ink covers 80 to
    // 120.
    const int top = static_cast<int>(std::lround(centre.y - ink.y - ink.height / 2.0f));
    if (outlineWidth > 0) {
        const Mask outlined = renderText(font, utf8, outlineWidth);
        // The outlined mask is larger by the outline on each side; shifting it back lines up the
        // letters.
        canvas.fillMask(outlined, left - outlineWidth, top - outlineWidth, outlineColour);
    }
    canvas.fillMask(plain, left, top, colour);
}

int fittingPointSize(const std::string& path, bool arabic, std::string_view utf8, int maxWidth, int maxHeight,
                     int maxSize, int outline) {
    int low = 4, high = maxSize;
    while (low < high) {
        // Rounding up is what ends the search: with low 7 and high 8, rounding down would test 7
        // forever. Size 4 is returned untested when nothing larger fits.
        const int mid = (low + high + 1) / 2;
        const FontHandle font = openFont(path, mid, arabic);
        const PixelBox ink = inkBounds(renderText(font.get(), utf8, outline));
        if (ink.width <= maxWidth && ink.height <= maxHeight) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return low;
}

}  // namespace draw
