/*
 * Builds shapes as closures that return a signed distance, each paired with a bounding box worked
 * out at once. Primitives compute the distance from their own geometry, while the combining
 * functions move their arguments' closures into a new one, so a compound shape is a tree of calls
 * run for every point asked about. Both parts must stay in step: a change that lets a shape reach
 * further has to widen its box too.
 */
#include "draw/shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace draw {
namespace {

float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Box boxUnion(Box a, Box b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Box boxIntersection(Box a, Box b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

Box grow(Box b, float by) { return {b.x0 - by, b.y0 - by, b.x1 + by, b.y1 + by}; }

}  // namespace

Shape circle(Vec2 centre, float radius) {
    return {[=](Vec2 p) { return length(p - centre) - radius; },
            {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius}};
}

Shape ellipse(Vec2 centre, float radiusX, float radiusY) {
    // Scaled-circle approximation, corrected by the gradient so edges keep a
    // one-pixel anti-aliasing band.
    return {[=](Vec2 p) {
                // Scaling by the radii turns the ellipse into a unit circle, so k0 is 1 on the
                // edge; dividing by k1 brings the result back to pixels. With radii 20 and 10, a
                // point 25 to the right has k0 = 1.25 and k1 = 0.0625, which gives 5. Both radii
                // must be non-zero.
                const Vec2 q{(p.x - centre.x) / radiusX, (p.y - centre.y) / radiusY};
                const float k0 = length(q);
                const Vec2 g{q.x / radiusX, q.y / radiusY};
                const float k1 = length(g);
                // At the exact centre the formula would be 0 / 0; the nearest edge lies along the
                // shorter radius.
                if (k1 == 0) return -std::min(radiusX, radiusY);
                return k0 * (k0 - 1.0f) / k1;
            },
            {centre.x - radiusX, centre.y - radiusY, centre.x + radiusX, centre.y + radiusY}};
}

Shape roundedRect(Box box, float radius) {
    const Vec2 centre{(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
    const Vec2 half{(box.x1 - box.x0) / 2, (box.y1 - box.y0) / 2};
    // A radius above half the shorter side is cut to that half, which turns the box into a pill.
    radius = std::min({radius, half.x, half.y});
    return {[=](Vec2 p) {
                // Symmetry folds all four corners into one, and q is measured from that corner's
                // arc centre. At the middle of a 100 by 40 box with radius 10, q is (-40, -10) and
                // the result is -20, the distance to the nearest side.
                const Vec2 q{std::abs(p.x - centre.x) - half.x + radius, std::abs(p.y - centre.y) - half.y + radius};
                const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
                return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
            },
            box};
}

Shape capsule(Vec2 a, Vec2 b, float width) {
    const float r = width / 2;
    return {[=](Vec2 p) {
                const Vec2 pa = p - a;
                const Vec2 ba = b - a;
                const float len2 = dot(ba, ba);
                // h is how far along a to b the nearest point lies. Clamping it makes the ends
                // round, and equal ends give a plain circle instead of a division by zero.
                const float h = len2 > 0 ? std::clamp(dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
                return length(pa - ba * h) - r;
            },
            {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r}};
}

// Needs at least one point, and neighbouring points must differ because each edge is divided by
// its squared length. The last point joins back to the first.
Shape polygon(std::vector<Vec2> points) {
    Box bounds{points[0].x, points[0].y, points[0].x, points[0].y};
    for (Vec2 p : points) bounds = boxUnion(bounds, {p.x, p.y, p.x, p.y});
    return {[pts = std::move(points)](Vec2 p) {
                // Distances stay squared inside the loop, so one square root at the end is enough.
                float d = dot(p - pts[0], p - pts[0]);
                float sign = 1;
                for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i, ++i) {
                    const Vec2 e = pts[j] - pts[i];
                    const Vec2 w = p - pts[i];
                    const Vec2 b = w - e * std::clamp(dot(w, e) / dot(e, e), 0.0f, 1.0f);
                    d = std::min(d, dot(b, b));
                    const bool c1 = p.y >= pts[i].y;
                    const bool c2 = p.y < pts[j].y;
                    const bool c3 = e.x * w.y > e.y * w.x;
                    // An edge flips the sign when it crosses p's row on one given side of p; an
                    // odd number of flips means inside. Pairing >= with < counts a corner shared
                    // by two edges once, and the winding direction does not matter.
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
                }
                return sign * std::sqrt(d);
            },
            bounds};
}

Shape star(Vec2 centre, int points, float outer, float inner, float turnRadians) {
    std::vector<Vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        // The quarter turn back makes the first corner point up, since y grows downwards. Five
        // points give ten corners, 36 degrees apart.
        const float angle = turnRadians - std::numbers::pi_v<float> / 2 +
                            static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        corners.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
    }
    return polygon(std::move(corners));
}

Shape unite(Shape a, Shape b) {
    const Box bounds = boxUnion(a.bounds, b.bounds);
    return {[da = std::move(a.distance), db = std::move(b.distance)](Vec2 p) { return std::min(da(p), db(p)); },
            bounds};
}

Shape subtract(Shape a, Shape b) {
    // Cutting can only take away from a, so its box still holds; negating b's distance swaps its
    // inside and outside.
    const Box bounds = a.bounds;
    return {[da = std::move(a.distance), db = std::move(b.distance)](Vec2 p) { return std::max(da(p), -db(p)); },
            bounds};
}

Shape intersect(Shape a, Shape b) {
    // Boxes that do not meet give an inverted box, with x1 below x0 or y1 below y0.
    const Box bounds = boxIntersection(a.bounds, b.bounds);
    return {[da = std::move(a.distance), db = std::move(b.distance)](Vec2 p) { return std::max(da(p), db(p)); },
            bounds};
}

Shape inflate(Shape s, float amount) {
    // A negative amount keeps the old box, which is loose but still encloses the shape.
    const Box bounds = grow(s.bounds, std::max(amount, 0.0f));
    return {[d = std::move(s.distance), amount](Vec2 p) { return d(p) - amount; }, bounds};
}

Shape outline(Shape s, float width) {
    const Box bounds = grow(s.bounds, width / 2);
    // The absolute value folds the inside onto the outside: with width 10, a point 3 inside the
    // edge gives 3 - 5 = -2, within the band.
    return {[d = std::move(s.distance), width](Vec2 p) { return std::abs(d(p)) - width / 2; }, bounds};
}

Shape translate(Shape s, Vec2 by) {
    const Box b = s.bounds;
    // The point is moved back by the offset instead of moving the shape; rotate works the same
    // way.
    return {[d = std::move(s.distance), by](Vec2 p) { return d(p - by); },
            {b.x0 + by.x, b.y0 + by.y, b.x1 + by.x, b.y1 + by.y}};
}

Shape rotate(Shape s, Vec2 pivot, float radians) {
    const float c = std::cos(radians);
    const float sn = std::sin(radians);
    // With sign 1 this turns clockwise on screen for a positive angle; -1 is the exact reverse.
    // Corners go forwards to find the new box, query points go backwards.
    auto turn = [=](Vec2 p, float sign) {
        const Vec2 q = p - pivot;
        return Vec2{pivot.x + q.x * c - sign * q.y * sn, pivot.y + sign * q.x * sn + q.y * c};
    };
    const Box b = s.bounds;
    // Starts inside out so that the first turned corner replaces all four limits.
    Box bounds{1e30f, 1e30f, -1e30f, -1e30f};
    for (Vec2 corner : {Vec2{b.x0, b.y0}, Vec2{b.x1, b.y0}, Vec2{b.x0, b.y1}, Vec2{b.x1, b.y1}}) {
        const Vec2 t = turn(corner, 1);
        bounds = boxUnion(bounds, {t.x, t.y, t.x, t.y});
    }
    return {[d = std::move(s.distance), turn](Vec2 p) { return d(turn(p, -1)); }, bounds};
}

}  // namespace draw
