#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "display.h"

struct SDL_Surface;

namespace engine {

// A raster that strokes are laid into once, as they are made, so the frame
// draws one picture however much has been painted. It covers the design space
// and keeps its pixels on the CPU, so a lost GPU texture can be rebuilt.
class PaintLayer : public DisplayObject {
public:
    static std::shared_ptr<PaintLayer> make();
    ~PaintLayer() override;
    Kind kind() const override { return Kind::PaintLayer; }

    // Coordinates in design units.
    void stampDisc(double x, double y, double radius, const Color& color);
    void stampSegment(double x1, double y1, double x2, double y2, double width, const Color& color);
    void clear();
    bool isEmpty() const { return painted_.width() <= 0; }

    // What has been painted since the last clear, in layer pixels.
    const Bounds& paintedBounds() const { return painted_; }
    // The area changed since this reader (a texture to update, a screen to
    // draw again) last asked; each reader keeps its own account. A reader new
    // to the layer hears of everything painted.
    Bounds takeChanges(unsigned long long reader);
    SDL_Surface* surface() const { return surface_; }
    // Pixels per design unit.
    static constexpr int kScale = 1;

    // Opacity of the pixel at a design point (0..255); for tests.
    int coverageAt(double x, double y) const;

private:
    PaintLayer();
    void ensureSurface();
    void blendSpan(int y, int x0, int x1, const Color& color, const float* coverage);
    void extend(Bounds& bounds, int x0, int y0, int x1, int y1);
    void markChanged(int x0, int y0, int x1, int y1);
    SDL_Surface* surface_ = nullptr;
    Bounds painted_{0, 0, 0, 0};
    std::vector<std::pair<unsigned long long, Bounds>> unread_;  // by reader
};

}  // namespace engine
