#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace engine_testing {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// The colour at a pixel of any surface.
inline Rgb pixelAt(SDL_Surface* surface, int x, int y) {
    const bool direct = surface->format->format == SDL_PIXELFORMAT_ARGB8888;
    SDL_Surface* argb = direct ? surface : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return {-1, -1, -1};
    const auto* row = static_cast<const Uint8*>(argb->pixels) + y * argb->pitch;
    const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
    if (!direct) SDL_FreeSurface(argb);
    return {int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)};
}

// The colour at a pixel of a picture file, or -1s when it cannot be read.
inline Rgb pixelOfFile(const std::string& path, int x, int y) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) return {-1, -1, -1};
    const Rgb colour = pixelAt(surface, x, y);
    SDL_FreeSurface(surface);
    return colour;
}

// Pure red, allowing for JPEG's losses.
inline bool isRed(const Rgb& c) { return c.r > 220 && c.g < 40 && c.b < 40; }

}  // namespace engine_testing
