/*
 * Holds the tree of things on screen: groups own their children, and children point back with a
 * plain parent pointer. Positions and sizes are local; localToDesign carries a box up through the
 * ancestors to design units and toLocal brings a point back down. Changes go through changed(),
 * which raises counters by which a reader can tell that something is different.
 */
#include "display.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

unsigned long long DisplayObject::revision_ = 0;
unsigned long long DisplayObject::screenRevision_ = 0;
unsigned long long DisplayObject::serials_ = 0;

const char* DisplayObject::kindName(Kind kind) {
    switch (kind) {
        case Kind::Group: return "group";
        case Kind::Image: return "image";
        case Kind::Rect: return "rect";
        case Kind::Circle: return "circle";
        case Kind::Line: return "line";
        case Kind::Text: return "text";
        case Kind::PaintLayer: return "paint";
    }
    return "?";
}

const char* toString(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Ended: return "ended";
        case TouchPhase::Cancelled: return "cancelled";
    }
    return "?";
}

// Raises only the shared count: a dying object has no tree of its own left to mark.
DisplayObject::~DisplayObject() { ++revision_; }

// Marks a change at three levels: this object, all objects together, and the root of the tree it
// is in. An object without a parent is its own root. Setters call it even when the new value
// equals the old one.
void DisplayObject::changed() {
    ++version_;
    ++revision_;
    DisplayObject* root = this;
    while (root->parent_) root = root->parent_;
    ++root->treeRevision_;
}

void DisplayObject::setX(double x) {
    x_ = x;
    changed();
}
void DisplayObject::setY(double y) {
    y_ = y;
    changed();
}
void DisplayObject::setPosition(double x, double y) {
    x_ = x;
    y_ = y;
    changed();
}
void DisplayObject::setAlpha(double alpha) {
    alpha_ = std::clamp(alpha, 0.0, 1.0);
    changed();
}
void DisplayObject::setScale(double xs, double ys) {
    xScale_ = xs;
    yScale_ = ys;
    changed();
}
void DisplayObject::setVisible(bool visible) {
    visible_ = visible;
    changed();
}
void DisplayObject::setDrawnByLayer(bool value) {
    drawnByLayer_ = value;
    changed();
}
void DisplayObject::setSize(double w, double h) {
    width_ = w;
    height_ = h;
    changed();
}

void DisplayObject::removeSelf() {
    if (!parent_) return;
    // The parent's entry may be the last owner. This reference keeps the object alive until remove
    // has finished with it.
    auto keep = shared_from_this();
    parent_->remove(keep);
}

Bounds DisplayObject::localToDesign(double xMin, double yMin, double xMax, double yMax) const {
    // Local box of this object (around its own centre) through every ancestor.
    Bounds b{xMin, yMin, xMax, yMax};
    // Scales about the node's own origin, then shifts, once per level. A box from -50 to 50 at x
    // 100 with scale 2 becomes 0 to 200; a parent at x 10 with scale 0.5 makes it 10 to 110.
    for (const DisplayObject* node = this; node; node = node->parent_) {
        const double sx = node->xScale_, sy = node->yScale_;
        const double x0 = b.xMin * sx, x1 = b.xMax * sx, y0 = b.yMin * sy, y1 = b.yMax * sy;
        // A negative scale swaps the edges, so they are sorted again at each level.
        b = {std::min(x0, x1) + node->x_, std::min(y0, y1) + node->y_, std::max(x0, x1) + node->x_,
             std::max(y0, y1) + node->y_};
    }
    return b;
}

Bounds DisplayObject::contentBounds() const {
    return localToDesign(-width_ / 2, -height_ / 2, width_ / 2, height_ / 2);
}

void DisplayObject::toLocal(double& x, double& y) const {
    std::vector<const DisplayObject*> chain;
    for (const DisplayObject* node = this; node; node = node->parent_) chain.push_back(node);
    // Runs from the root down, undoing the shift before the scale. With the numbers of
    // localToDesign, 110 becomes (110 - 10) / 0.5 = 200, then (200 - 100) / 2 = 50. A zero scale
    // counts as 1 to avoid dividing by zero.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const DisplayObject* node = *it;
        x = (x - node->x_) / (node->xScale_ == 0 ? 1 : node->xScale_);
        y = (y - node->y_) / (node->yScale_ == 0 ? 1 : node->yScale_);
    }
}

// ---- Group

Group::~Group() {
    // Children held elsewhere outlive the group, and their parent pointer would otherwise dangle.
    for (auto& child : children_) child->parent_ = nullptr;
}

// The huge position is clamped to the number of children, which puts the object last.
void Group::insert(const ObjectPtr& object) { insertAt(std::numeric_limits<int>::max(), object); }

void Group::insertAt(int position, const ObjectPtr& object) {
    // A group that was its own parent would make the walk in changed() endless.
    if (!object || object.get() == this) return;
    // A copy: object may be the old parent's own entry, gone once removed there.
    ObjectPtr keep = object;  // NOLINT(performance-unnecessary-copy-initialization)
    // An object sits in one group at a time. It leaves the old one before the index is worked out,
    // because that may be this same group, now one child shorter.
    if (keep->parent_) keep->parent_->remove(keep);
    // Positions count from 1: position 1 gives index 0, and position 9 among 3 children gives
    // index 3, the end.
    const int index = std::clamp(position - 1, 0, numChildren());
    children_.insert(children_.begin() + index, keep);
    keep->parent_ = this;
    changed();
}

void Group::remove(const ObjectPtr& object) {
    auto it = std::find(children_.begin(), children_.end(), object);
    if (it == children_.end()) return;
    (*it)->parent_ = nullptr;
    // object may refer to this very entry, so it is not read after the erase.
    children_.erase(it);
    changed();
}

void Group::removeAll() {
    for (auto& child : children_) child->parent_ = nullptr;
    children_.clear();
    changed();
}

// Counts from 0, unlike the positions of insertAt, and gives -1 for an object that is no direct
// child.
int Group::indexOf(const DisplayObject* object) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == object) return static_cast<int>(i);
    return -1;
}

ObjectPtr Group::find(const std::string& name) const {
    // Searched from the last child back, so of several with one name the last wins. Groups inside
    // are not entered.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        if ((*it)->name() == name) return *it;
    return nullptr;
}

Bounds Group::contentBounds() const {
    bool any = false;
    Bounds total;
    for (const auto& child : children_) {
        Bounds b = child->contentBounds();
        // The first child sets the box; joining it to the default one would pull in an area no
        // child covers.
        if (!any) total = b;
        else
            total = {std::min(total.xMin, b.xMin), std::min(total.yMin, b.yMin), std::max(total.xMax, b.xMax),
                     std::max(total.yMax, b.yMax)};
        any = true;
    }
    if (!any) {
        // A group without children is reported as a point at its own origin, which keeps its place
        // on the screen.
        Bounds here = localToDesign(0, 0, 0, 0);
        return here;
    }
    return total;
}

// ---- Image

std::shared_ptr<Image> Image::make(std::string path, double width, double height) {
    return std::shared_ptr<Image>(new Image(std::move(path), nullptr, width, height));
}

// The image owns the surface from here and frees it in its destructor. Its path is empty, so the
// pixels exist only there.
std::shared_ptr<Image> Image::fromSurface(SDL_Surface* surface, double width, double height) {
    return std::shared_ptr<Image>(new Image("", surface, width, height));
}

Image::~Image() {
    if (surface_) SDL_FreeSurface(surface_);
}

// ---- Shapes

void Rect::setFill(const Color& color) {
    fill_ = color;
    changed();
}

std::shared_ptr<Circle> Circle::make(double x, double y, double radius) {
    auto circle = std::shared_ptr<Circle>(new Circle(radius));
    circle->setPosition(x, y);
    return circle;
}
void Circle::setFill(const Color& color) {
    fill_ = color;
    changed();
}

std::shared_ptr<Line> Line::make(double x1, double y1, double x2, double y2) {
    auto line = std::shared_ptr<Line>(new Line());
    line->points_ = {{x1, y1}, {x2, y2}};
    return line;
}
void Line::append(double x, double y) {
    points_.push_back({x, y});
    changed();
}
void Line::setStroke(const Color& color) {
    stroke_ = color;
    changed();
}
void Line::setStrokeWidth(double width) {
    strokeWidth_ = width;
    changed();
}

Bounds Line::contentBounds() const {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const auto& p = points_[i];
        // The first point seeds all four edges, or else 0,0 would count as part of the line.
        if (i == 0) {
            x0 = x1 = p.x;
            y0 = y1 = p.y;
        }
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    const double h = strokeWidth_ / 2;
    // Half the stroke is added before scaling, so it scales with the points. Points (10,10) and
    // (30,20) with width 4 give 8,8 to 32,22 in local units.
    return localToDesign(x0 - h, y0 - h, x1 + h, y1 + h);
}

namespace {
// Characters, not bytes: an Arabic letter takes two bytes of UTF-8.
std::size_t codePoints(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
}  // namespace

// The size is an estimate from the font size: 10 characters at size 40 make 220 by 48. The base
// class is initialised before the members, so the characters are counted before text is moved
// away.
Text::Text(std::string text, double fontSize)
    : DisplayObject(0.55 * fontSize * static_cast<double>(codePoints(text)), 1.2 * fontSize),
      text_(std::move(text)),
      fontSize_(fontSize) {}

std::shared_ptr<Text> Text::make(std::string text, double x, double y, double fontSize) {
    auto object = std::shared_ptr<Text>(new Text(std::move(text), fontSize));
    object->setPosition(x, y);
    return object;
}
void Text::setFill(const Color& color) {
    fill_ = color;
    changed();
}

}  // namespace engine
