/*
 * Paints shapes and coverage masks into a buffer of RGBA pixels whose colours are not
 * premultiplied by alpha, and saves it as a PNG. A shape's distance at each pixel centre becomes a
 * coverage from 0 to 1, which gives smooth edges. All painting goes through one blend step over
 * what is already there, while erasing lowers alpha instead. Parts that fall outside the canvas
 * are skipped.
 */
#include "draw/canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace draw {
namespace {

static_assert(sizeof(Rgba) == 4, "pixels are copied as RGBA32 rows");

// The distance at a pixel centre gives its coverage across a one-pixel ramp.
float coverageAt(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// x1 and y1 are exclusive.
struct PixelRange {
    int x0, y0, x1, y1;
};

// Rounds outwards and adds a pixel so the soft edge is not cut off: bounds from 10.2 to 20.7 give
// 9 to 22. A shape wholly off the canvas gives an empty range, and the loops do not run.
PixelRange clip(Box b, int width, int height) {
    return {std::max(0, static_cast<int>(std::floor(b.x0)) - 1), std::max(0, static_cast<int>(std::floor(b.y0)) - 1),
            std::min(width, static_cast<int>(std::ceil(b.x1)) + 1),
            std::min(height, static_cast<int>(std::ceil(b.y1)) + 1)};
}

}  // namespace

PixelBox inkBounds(const Mask& mask) {
    int x0 = mask.width, y0 = mask.height, x1 = -1, y1 = -1;
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            if (mask.at(x, y) > 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    // x1 is still -1 when no pixel had ink.
    if (x1 < 0) return {};
    // Both ends are inclusive, hence the + 1: ink in columns 3 to 7 is 5 wide.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Canvas::Canvas(int width, int height, Rgba background)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, background) {}

void Canvas::blend(int x, int y, Rgba colour, float coverage) {
    const float sa = colour.a / 255.0f * coverage;
    // Also keeps outA above zero for the division below, even on a fully transparent pixel.
    if (sa <= 0) return;
    Rgba& d = pixels_[index(x, y)];
    const float da = d.a / 255.0f;
    const float outA = sa + da * (1 - sa);
    auto channel = [&](std::uint8_t s, std::uint8_t dst) {
        // Weighs both colours by their share of the resulting alpha. White at half coverage over
        // opaque black gives 127.5, stored as 128.
        const float v = (s * sa + dst * da * (1 - sa)) / outA;
        return static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
    };
    d = {channel(colour.r, d.r), channel(colour.g, d.g), channel(colour.b, d.b),
         static_cast<std::uint8_t>(std::clamp(outA * 255.0f + 0.5f, 0.0f, 255.0f))};
}

void Canvas::fill(const Shape& shape, Rgba colour) {
    const PixelRange r = clip(shape.bounds, width_, height_);
    for (int y = r.y0; y < r.y1; ++y) {
        for (int x = r.x0; x < r.x1; ++x) {
            // Distances are negative inside the shape: -0.5 or less covers the pixel fully, 0
            // covers half and 0.5 or more nothing.
            const float c = coverageAt(shape.distance({x + 0.5f, y + 0.5f}));
            if (c > 0) blend(x, y, colour, c);
        }
    }
}

void Canvas::fillWithBorder(const Shape& shape, Rgba inside, Rgba border, float width) {
    Box b = shape.bounds;
    // The border reaches beyond the shape's own bounds, so the range must grow with it.
    b = {b.x0 - width, b.y0 - width, b.x1 + width, b.y1 + width};
    const PixelRange r = clip(b, width_, height_);
    const float half = width / 2;
    for (int y = r.y0; y < r.y1; ++y) {
        for (int x = r.x0; x < r.x1; ++x) {
            const float d = shape.distance({x + 0.5f, y + 0.5f});
            const float outer = coverageAt(d - half);
            if (outer <= 0) continue;
            // The border colour goes under the inside as well, so a translucent inside lets it
            // show through. With a width of 10 the border stays visible from 5 inside the outline
            // to 5 outside.
            blend(x, y, border, outer);
            const float inner = coverageAt(d + half);
            if (inner > 0) blend(x, y, inside, inner);
        }
    }
}

void Canvas::erase(const Shape& shape) {
    const PixelRange r = clip(shape.bounds, width_, height_);
    for (int y = r.y0; y < r.y1; ++y) {
        for (int x = r.x0; x < r.x1; ++x) {
            const float c = coverageAt(shape.distance({x + 0.5f, y + 0.5f}));
            if (c <= 0) continue;
            Rgba& d = pixels_[index(x, y)];
            // Only alpha shrinks: 200 at half coverage becomes 100 and the colour stays as it was.
            d.a = static_cast<std::uint8_t>(std::lround(d.a * (1 - c)));
            if (d.a == 0) d = {0, 0, 0, 0};
        }
    }
}

// Visits pixels with zero coverage too, so each visitor must cope with them: blend returns early
// and eraseMask tests for it.
template <typename Visit>
void Canvas::forEachMaskPixel(const Mask& mask, int left, int top, Visit visit) {
    for (int y = 0; y < mask.height; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= height_) continue;
        for (int x = 0; x < mask.width; ++x) {
            const int tx = left + x;
            if (tx >= 0 && tx < width_) visit(tx, ty, mask.at(x, y));
        }
    }
}

void Canvas::fillMask(const Mask& mask, int left, int top, Rgba colour) {
    forEachMaskPixel(mask, left, top, [&](int x, int y, float c) { blend(x, y, colour, c); });
}

void Canvas::eraseMask(const Mask& mask, int left, int top) {
    forEachMaskPixel(mask, left, top, [&](int x, int y, float c) {
        if (c <= 0) return;
        Rgba& d = pixels_[index(x, y)];
        d.a = static_cast<std::uint8_t>(std::lround(d.a * (1 - c)));
        if (d.a == 0) d = {0, 0, 0, 0};
    });
}

void Canvas::draw(const Canvas& source, int left, int top) {
    for (int y = 0; y < source.height_; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= height_) continue;
        for (int x = 0; x < source.width_; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= width_) continue;
            // Full coverage leaves the source's own alpha to decide, so its transparent pixels
            // change nothing.
            blend(tx, ty, source.pixel(x, y), 1.0f);
        }
    }
}

bool Canvas::savePng(const std::string& path) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return false;
    for (int y = 0; y < height_; ++y) {
        // Rows are copied one at a time because the surface's pitch may be larger than width * 4.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
        std::memcpy(row, &pixels_[index(0, y)], static_cast<std::size_t>(width_) * 4);
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace draw
