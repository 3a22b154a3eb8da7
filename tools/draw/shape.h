#pragma once

// Shapes as signed distance functions (negative inside, in pixels), so every
// edge can be anti-aliased from the distance alone and shapes combine freely.

#include <functional>
#include <vector>

namespace draw {

struct Vec2 {
    float x = 0, y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct Shape {
    std::function<float(Vec2)> distance;
    Box bounds;  // nothing of the shape lies outside
};

Shape circle(Vec2 centre, float radius);
Shape ellipse(Vec2 centre, float radiusX, float radiusY);
Shape roundedRect(Box box, float radius);
// A stroke of the given width from a to b with round ends.
Shape capsule(Vec2 a, Vec2 b, float width);
Shape polygon(std::vector<Vec2> points);
// Points alternate between the outer and the inner radius; first point up.
Shape star(Vec2 centre, int points, float outer, float inner, float turnRadians = 0);

Shape unite(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
// Grows (or with a negative amount shrinks) the shape; corners round off.
Shape inflate(Shape s, float amount);
// A band of the given width centred on the shape's edge.
Shape outline(Shape s, float width);
Shape translate(Shape s, Vec2 by);
Shape rotate(Shape s, Vec2 pivot, float radians);

}  // namespace draw
