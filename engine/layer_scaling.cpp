#include "layer_scaling.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// The layer pixels one screen pixel takes along an axis, and their weights.
struct Taps {
    int first = 0, count = 0;
    std::size_t weights = 0;  // where its weights start
};

// Screen pixels from..from+n along an axis the layer is `size` pixels long on.
void axisTaps(double origin, double scale, int size, int from, int n, std::vector<Taps>& taps,
              std::vector<float>& weights) {
    const double half = std::max(1 / scale, 1.0) / 2;
    taps.assign(std::size_t(n), Taps{});
    weights.clear();
    for (int i = 0; i < n; ++i) {
        const double centre = (from + i + 0.5 - origin) / scale;
        const double lo = centre - half, hi = centre + half;
        Taps& t = taps[std::size_t(i)];
        t.first = std::max(0, int(std::floor(lo)));
        t.weights = weights.size();
        for (int u = t.first; u < std::min(size, int(std::ceil(hi))); ++u) {
            const double overlap = std::min(hi, u + 1.0) - std::max(lo, double(u));
            weights.push_back(float(std::max(0.0, overlap) / (2 * half)));
            ++t.count;
        }
    }
}

}  // namespace

bool LayerPlacement::isOneToOne() const {
    return scaleX == 1 && scaleY == 1 && left == std::floor(left) && top == std::floor(top);
}

Bounds screenPixelsOf(const LayerPlacement& p, const Bounds& layer) {
    // A screen pixel reaches half its footprint to each side of its centre:
    // those from just past `first` to just short of `last` reach the layer's rectangle.
    const double halfX = std::max(1 / p.scaleX, 1.0) / 2, halfY = std::max(1 / p.scaleY, 1.0) / 2;
    const double firstX = p.left + p.scaleX * (layer.xMin - halfX) - 0.5;
    const double firstY = p.top + p.scaleY * (layer.yMin - halfY) - 0.5;
    const double lastX = p.left + p.scaleX * (layer.xMax + halfX) - 0.5;
    const double lastY = p.top + p.scaleY * (layer.yMax + halfY) - 0.5;
    return {std::floor(firstX), std::floor(firstY), std::ceil(lastX) + 1, std::ceil(lastY) + 1};
}

void scaleLayer(const SDL_Surface& layer, const LayerPlacement& p, int x, int y, int width, int height,
                std::uint32_t* out, int pitch) {
    if (width <= 0 || height <= 0) return;
    // Kept from call to call: a mark's few pixels are scaled each frame.
    thread_local std::vector<Taps> columns, rows;
    thread_local std::vector<float> columnWeights, rowWeights, sums;
    axisTaps(p.left, p.scaleX, layer.w, x, width, columns, columnWeights);
    axisTaps(p.top, p.scaleY, layer.h, y, height, rows, rowWeights);
    // Opacity and opacity-weighted channels of a row of screen pixels.
    sums.resize(std::size_t(width) * 4);
    for (int j = 0; j < height; ++j) {
        std::fill(sums.begin(), sums.end(), 0.0f);
        const Taps& row = rows[std::size_t(j)];
        for (int k = 0; k < row.count; ++k) {
            const float wy = rowWeights[row.weights + std::size_t(k)];
            const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(layer.pixels) +
                                                                     (row.first + k) * layer.pitch);
            for (int i = 0; i < width; ++i) {
                const Taps& column = columns[std::size_t(i)];
                float a = 0, r = 0, g = 0, b = 0;
                for (int c = 0; c < column.count; ++c) {
                    const std::uint32_t pixel = src[column.first + c];
                    const std::uint32_t alpha = pixel >> 24;
                    if (alpha == 0) continue;
                    const float w = columnWeights[column.weights + std::size_t(c)] * float(alpha);
                    a += w;
                    r += w * float((pixel >> 16) & 0xff);
                    g += w * float((pixel >> 8) & 0xff);
                    b += w * float(pixel & 0xff);
                }
                float* sum = &sums[std::size_t(i) * 4];
                sum[0] += wy * a;
                sum[1] += wy * r;
                sum[2] += wy * g;
                sum[3] += wy * b;
            }
        }
        auto* dst = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(out) + j * pitch);
        for (int i = 0; i < width; ++i) {
            const float* sum = &sums[std::size_t(i) * 4];
            // Rounded to the nearest byte (lrint: one instruction, where lround is a call).
            const auto alpha = std::uint32_t(std::min(255L, std::lrint(sum[0])));
            if (alpha == 0) {
                dst[i] = 0;
                continue;
            }
            const float perOpacity = 1 / sum[0];
            auto channel = [&](float weighted) {
                return std::uint32_t(std::min(255L, std::lrint(weighted * perOpacity)));
            };
            dst[i] = alpha << 24 | channel(sum[1]) << 16 | channel(sum[2]) << 8 | channel(sum[3]);
        }
    }
}

}  // namespace engine
