#pragma once
#include <cstdint>

#include "geometry.h"

struct SDL_Surface;

namespace engine {

// Where a paint layer's pixels land on a screen: layer pixel (u, v) covers the
// screen from (left + u * scaleX, top + v * scaleY), scaleX by scaleY pixels.
struct LayerPlacement {
    double left = 0, top = 0, scaleX = 1, scaleY = 1;
    bool operator==(const LayerPlacement&) const = default;
    // Each layer pixel is one whole screen pixel.
    bool isOneToOne() const;
};

// The screen pixels whose colour a rectangle of layer pixels has a part in,
// a pixel more on each side.
Bounds screenPixelsOf(const LayerPlacement& placement, const Bounds& layerPixels);

// The layer as the screen shows it, the screen pixels from (x, y), width x
// height of them, into `out` (ARGB8888, `pitch` bytes a row). Each screen
// pixel is the mean of the layer pixels it covers, weighted by their
// opacity, so clear pixels give no colour to the marks beside them: laid over
// the page, a mark's edge lies between the mark and the page. Enlarging, a
// screen pixel covers a layer pixel's width: a linear blend of the nearest.
void scaleLayer(const SDL_Surface& layer, const LayerPlacement& placement, int x, int y, int width, int height,
                std::uint32_t* out, int pitch);

}  // namespace engine
