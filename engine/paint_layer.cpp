/*
 * Paints anti-aliased discs and straight strokes into one ARGB8888 surface in memory, created by
 * the first stamp. A stamp scales its design coordinates to pixels, clips a box around the shape,
 * works out coverage row by row and has blendSpan lay the colour over what is there. The box then
 * widens painted_ and, through markChanged, the unread area of each known reader, which
 * takeChanges hands out and resets.
 */
#include "paint_layer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {
constexpr int kW = static_cast<int>(kDesignWidth) * PaintLayer::kScale;
constexpr int kH = static_cast<int>(kDesignHeight) * PaintLayer::kScale;

// Rounds to nearest, so 0.5 gives 128; the clamp keeps a sum slightly over 1 from wrapping in the
// cast.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

std::shared_ptr<PaintLayer> PaintLayer::make() { return std::shared_ptr<PaintLayer>(new PaintLayer()); }

PaintLayer::PaintLayer() : DisplayObject(kDesignWidth, kDesignHeight) {
    setPosition(kDesignWidth / 2, kDesignHeight / 2);
}

PaintLayer::~PaintLayer() {
    if (surface_) SDL_FreeSurface(surface_);
}

// Leaves surface_ null when SDL cannot create it, so callers test it afterwards; the next stamp
// tries again.
void PaintLayer::ensureSurface() {
    if (surface_) return;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) SDL_FillRect(surface_, nullptr, 0);
}

void PaintLayer::extend(Bounds& b, int x0, int y0, int x1, int y1) {
    // Zero width means an empty box, which is replaced: a union with it would take in the corner
    // (0, 0).
    if (b.width() <= 0) b = {double(x0), double(y0), double(x1), double(y1)};
    else
        b = {std::min(b.xMin, double(x0)), std::min(b.yMin, double(y0)), std::max(b.xMax, double(x1)),
             std::max(b.yMax, double(y1))};
}

// coverage[0] belongs to x0. The surface must exist and the span lie inside it, as nothing is
// checked here.
void PaintLayer::blendSpan(int y, int x0, int x1, const Color& color, const float* coverage) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch);
    const float sr = color.r, sg = color.g, sb = color.b;
    for (int x = x0; x < x1; ++x) {
        const float sa = color.a * coverage[x - x0];
        if (sa <= 0) continue;
        std::uint32_t d = row[x];
        const float da = float((d >> 24) & 0xff) / 255.0f;
        const float dr = float((d >> 16) & 0xff) / 255.0f, dg = float((d >> 8) & 0xff) / 255.0f,
                    db = float(d & 0xff) / 255.0f;
        // Source-over on colours not premultiplied by alpha, hence the division by oa. Half-opaque
        // paint over a half-opaque pixel gives oa = 0.5 + 0.5 * 0.5 = 0.75, the new colour
        // counting for 0.5 / 0.75 = 2/3 and the old for 1/3.
        const float oa = sa + da * (1 - sa);
        const float k = oa > 0 ? 1.0f / oa : 0.0f;
        const float r = (sr * sa + dr * da * (1 - sa)) * k;
        const float g = (sg * sa + dg * da * (1 - sa)) * k;
        const float b = (sb * sa + db * da * (1 - sa)) * k;
        row[x] = (std::uint32_t(toByte(oa)) << 24) | (std::uint32_t(toByte(r)) << 16) |
                 (std::uint32_t(toByte(g)) << 8) | toByte(b);
    }
}

namespace {
// Coverage of a pixel centre at distance d from an edge at radius r (1 px of anti-aliasing).
float edgeCoverage(double r, double d) { return float(std::clamp(r + 0.5 - d, 0.0, 1.0)); }
}  // namespace

void PaintLayer::stampDisc(double cx, double cy, double radius, const Color& color) {
    ensureSurface();
    if (!surface_ || radius <= 0) return;
    cx *= kScale;
    cy *= kScale;
    radius *= kScale;
    // The extra pixel leaves room for the soft edge, which reaches half a pixel past the radius.
    // x1 and y1 are exclusive.
    const int x0 = std::max(0, int(std::floor(cx - radius - 1))), x1 = std::min(kW, int(std::ceil(cx + radius + 1)));
    const int y0 = std::max(0, int(std::floor(cy - radius - 1))), y1 = std::min(kH, int(std::ceil(cy + radius + 1)));
    if (x0 >= x1 || y0 >= y1) return;
    std::vector<float> coverage(std::size_t(x1 - x0));
    for (int y = y0; y < y1; ++y) {
        // Measured from pixel centres: with radius 10, a distance of 9.5 gives 1, 10 gives 0.5 and
        // 10.5 gives 0.
        for (int x = x0; x < x1; ++x)
            coverage[std::size_t(x - x0)] = edgeCoverage(radius, std::hypot(x + 0.5 - cx, y + 0.5 - cy));
        blendSpan(y, x0, x1, color, coverage.data());
    }
    extend(painted_, x0, y0, x1, y1);
    markChanged(x0, y0, x1, y1);
}

void PaintLayer::stampSegment(double ax, double ay, double bx, double by, double width, const Color& color) {
    ensureSurface();
    if (!surface_ || width <= 0) return;
    ax *= kScale;
    ay *= kScale;
    bx *= kScale;
    by *= kScale;
    const double half = width * kScale / 2;
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    // A segment without length has no direction, and the divisions by len would be by zero.
    if (len2 <= 0) return;
    const int x0 = std::max(0, int(std::floor(std::min(ax, bx) - half - 1)));
    const int x1 = std::min(kW, int(std::ceil(std::max(ax, bx) + half + 1)));
    const int y0 = std::max(0, int(std::floor(std::min(ay, by) - half - 1)));
    const int y1 = std::min(kH, int(std::ceil(std::max(ay, by) + half + 1)));
    if (x0 >= x1 || y0 >= y1) return;
    const double len = std::sqrt(len2);
    std::vector<float> coverage(std::size_t(x1 - x0));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const double px = x + 0.5 - ax, py = y + 0.5 - ay;
            // The dot product over the length gives the distance along the line, the cross product
            // the distance from it.
            const double along = (px * dx + py * dy) / len;  // distance along the segment
            const double across = std::abs(px * dy - py * dx) / len;
            const float side = edgeCoverage(half, across);
            // The ends are cut square, fading over one pixel: in a long segment, along = 0 gives
            // 0.5 and along = -0.5 gives 0.
            const float ends = float(std::clamp(std::min(along + 0.5, len - along + 0.5), 0.0, 1.0));
            coverage[std::size_t(x - x0)] = side * ends;
        }
        blendSpan(y, x0, x1, color, coverage.data());
    }
    extend(painted_, x0, y0, x1, y1);
    markChanged(x0, y0, x1, y1);
}

void PaintLayer::markChanged(int x0, int y0, int x1, int y1) {
    for (auto& [reader, unread] : unread_) extend(unread, x0, y0, x1, y1);
    changed();
}

void PaintLayer::clear() {
    if (surface_) SDL_FillRect(surface_, nullptr, 0);
    // Readers must redraw the area just wiped, so painted_ is passed on before it is reset.
    if (painted_.width() > 0)
        markChanged(int(painted_.xMin), int(painted_.yMin), int(painted_.xMax), int(painted_.yMax));
    else changed();
    painted_ = {};
}

Bounds PaintLayer::takeChanges(unsigned long long reader) {
    for (auto& [known, unread] : unread_)
        if (known == reader) return std::exchange(unread, Bounds{});
    // Starts with nothing unread, since painted_, returned below, already covers every earlier
    // stamp still showing.
    unread_.emplace_back(reader, Bounds{});
    return painted_;
}

int PaintLayer::coverageAt(double x, double y) const {
    if (!surface_) return 0;
    const int px = int(x * kScale), py = int(y * kScale);
    if (px < 0 || py < 0 || px >= kW || py >= kH) return 0;
    auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface_->pixels) +
                                                       py * surface_->pitch);
    return int((row[px] >> 24) & 0xff);
}

}  // namespace engine
