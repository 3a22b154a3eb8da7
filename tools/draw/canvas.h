#pragma once

#include <string>
#include <vector>

#include "draw/colour.h"
#include "draw/shape.h"

namespace draw {

// A coverage map (0..1 per pixel), e.g. a rendered glyph.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<float> coverage;

    float at(int x, int y) const { return coverage[static_cast<std::size_t>(y) * width + x]; }
};

// Smallest box of pixels with any coverage; width 0 when the mask is empty.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
};
PixelBox inkBounds(const Mask& mask);

// An RGBA picture with straight alpha that shapes are painted onto, source over.
class Canvas {
public:
    Canvas(int width, int height, Rgba background = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    Rgba pixel(int x, int y) const { return pixels_[index(x, y)]; }

    void fill(const Shape& shape, Rgba colour);
    // Paints the shape in `inside` with a band of `border` around its edge,
    // `width` wide, half inside and half outside.
    void fillWithBorder(const Shape& shape, Rgba inside, Rgba border, float width);
    // Makes the shape's area transparent again.
    void erase(const Shape& shape);
    void fillMask(const Mask& mask, int left, int top, Rgba colour);
    // Makes the mask's area transparent again, by its coverage.
    void eraseMask(const Mask& mask, int left, int top);
    void draw(const Canvas& source, int left, int top);

    // Writes a PNG; false (with SDL's error set) when it fails.
    bool savePng(const std::string& path) const;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    void blend(int x, int y, Rgba colour, float coverage);
    template <typename Visit>
    void forEachMaskPixel(const Mask& mask, int left, int top, Visit visit);

    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};

}  // namespace draw
