#pragma once

#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <string_view>

#include "draw/canvas.h"

namespace draw {

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontHandle = std::unique_ptr<TTF_Font, FontCloser>;

// Opens a font, shaping right to left as Arabic when `arabic` is set.
// Null (with SDL's error set) when the file cannot be opened.
FontHandle openFont(const std::string& path, int pointSize, bool arabic);

// The coverage of `utf8` as the font draws it, with a FreeType outline of
// `outline` pixels when above 0 (which grows the mask by that much each side).
Mask renderText(TTF_Font* font, std::string_view utf8, int outline = 0);

// Draws `utf8` centred on `centre`: the outline colour first (when
// outlineWidth > 0), then the letters in `colour`.
void drawText(Canvas& canvas, TTF_Font* font, std::string_view utf8, Vec2 centre, Rgba colour, int outlineWidth = 0,
              Rgba outlineColour = {});

// Picks the largest point size (up to maxSize) whose text fits the box.
int fittingPointSize(const std::string& path, bool arabic, std::string_view utf8, int maxWidth, int maxHeight,
                     int maxSize, int outline = 0);

}  // namespace draw
