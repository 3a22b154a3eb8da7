#pragma once

namespace engine {

// The design space every page lays out in: landscape, origin top left, y down.
inline constexpr double kDesignWidth = 2048.0;
inline constexpr double kDesignHeight = 1536.0;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
};

struct Bounds {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool contains(double x, double y) const { return x >= xMin && x <= xMax && y >= yMin && y <= yMax; }
    double width() const { return xMax - xMin; }
    double height() const { return yMax - yMin; }
    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
