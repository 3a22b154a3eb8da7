#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "geometry.h"
#include "input_events.h"

struct SDL_Surface;

namespace engine {

class Group;

// A node of the retained display tree. Positions are centres in the parent's
// space (a view's space is the design space). Every change bumps a global
// revision and the revision of the tree the object is in, so the frame loop
// redraws only when a tree on the screen (or the screen itself) changed.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    enum class Kind { Group, Image, Rect, Circle, Line, Text, PaintLayer };

    virtual ~DisplayObject();
    virtual Kind kind() const = 0;
    static const char* kindName(Kind kind);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double x);
    void setY(double y);
    void setPosition(double x, double y);

    double alpha() const { return alpha_; }
    void setAlpha(double alpha);  // clamped to 0..1
    double xScale() const { return xScale_; }
    double yScale() const { return yScale_; }
    void setScale(double xs, double ys);
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);

    // Size before scale; groups report the size of their content.
    virtual double width() const { return width_; }
    virtual double height() const { return height_; }

    // Bounds in design space, with every ancestor's position and scale.
    virtual Bounds contentBounds() const;

    Group* parent() const { return parent_; }
    // Takes the object out of its parent; safe to call when it has none.
    void removeSelf();

    // Listeners return whether they handled the event.
    std::function<bool(const TapEvent&)> onTap;
    std::function<bool(const TouchEvent&)> onTouch;

    // Objects whose pixels a paint layer draws are records only: the renderer
    // and hit tests skip them and all their children.
    bool drawnByLayer() const { return drawnByLayer_; }
    void setDrawnByLayer(bool value);

    // Maps a design-space point into this object's local space.
    void toLocal(double& x, double& y) const;

    // Unique for the run; caches key on it, never on addresses.
    unsigned long long serial() const { return serial_; }

    static unsigned long long revision() { return revision_; }
    // Marks the screen changed by something outside the display trees
    // (overlays, the window); counted by screenRevision() and revision().
    static void touchRevision() {
        ++revision_;
        ++screenRevision_;
    }
    static unsigned long long screenRevision() { return screenRevision_; }
    // Counts this object's own changes (not its children's), so a frame can
    // tell which objects to draw again.
    unsigned long long version() const { return version_; }
    // Changes of the tree this object is the root of, itself included: a
    // tree that is not on the screen changes nothing there.
    unsigned long long treeRevision() const { return treeRevision_; }

protected:
    DisplayObject(double width, double height) : width_(width), height_(height), serial_(++serials_) {}
    void setSize(double w, double h);
    // Marks this object changed: its own version, its tree's and the global revision.
    void changed();
    Bounds localToDesign(double xMin, double yMin, double xMax, double yMax) const;

private:
    friend class Group;
    std::string name_;
    double x_ = 0, y_ = 0;
    double width_ = 0, height_ = 0;
    double alpha_ = 1, xScale_ = 1, yScale_ = 1;
    bool visible_ = true;
    bool drawnByLayer_ = false;
    Group* parent_ = nullptr;
    unsigned long long serial_;
    unsigned long long version_ = 0;
    unsigned long long treeRevision_ = 0;
    static unsigned long long revision_;
    static unsigned long long screenRevision_;
    static unsigned long long serials_;
};

using ObjectPtr = std::shared_ptr<DisplayObject>;

class Group : public DisplayObject {
public:
    static std::shared_ptr<Group> make() { return std::shared_ptr<Group>(new Group()); }
    ~Group() override;
    Kind kind() const override { return Kind::Group; }

    // Inserts at the top. An object already in a group moves here.
    void insert(const ObjectPtr& object);
    // Position counts from 1 at the bottom; past the end means the top.
    void insertAt(int position, const ObjectPtr& object);
    void remove(const ObjectPtr& object);
    void removeAll();

    const std::vector<ObjectPtr>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    // Index from 0 at the bottom, -1 when absent.
    int indexOf(const DisplayObject* object) const;
    // The topmost direct child with that name, or null.
    ObjectPtr find(const std::string& name) const;

    double width() const override { return contentBounds().width(); }
    double height() const override { return contentBounds().height(); }
    Bounds contentBounds() const override;

private:
    Group() : DisplayObject(0, 0) {}
    std::vector<ObjectPtr> children_;
};

class Image : public DisplayObject {
public:
    // path is a file; the picture is stretched to width x height.
    static std::shared_ptr<Image> make(std::string path, double width, double height);
    // An image of pixels held in memory (a capture); takes ownership of surface.
    static std::shared_ptr<Image> fromSurface(SDL_Surface* surface, double width, double height);
    ~Image() override;
    Kind kind() const override { return Kind::Image; }
    const std::string& path() const { return path_; }
    SDL_Surface* surface() const { return surface_; }

private:
    Image(std::string path, SDL_Surface* surface, double w, double h)
        : DisplayObject(w, h), path_(std::move(path)), surface_(surface) {}
    std::string path_;
    SDL_Surface* surface_ = nullptr;
};

class Rect : public DisplayObject {
public:
    static std::shared_ptr<Rect> make(double width, double height) {
        return std::shared_ptr<Rect>(new Rect(width, height));
    }
    Kind kind() const override { return Kind::Rect; }
    const Color& fill() const { return fill_; }
    void setFill(const Color& color);

private:
    Rect(double w, double h) : DisplayObject(w, h) {}
    Color fill_;
};

class Circle : public DisplayObject {
public:
    static std::shared_ptr<Circle> make(double x, double y, double radius);
    Kind kind() const override { return Kind::Circle; }
    double radius() const { return radius_; }
    const Color& fill() const { return fill_; }
    void setFill(const Color& color);

private:
    explicit Circle(double radius) : DisplayObject(2 * radius, 2 * radius), radius_(radius) {}
    double radius_;
    Color fill_;
};

// A polyline with a stroke colour and width, in its parent's space.
class Line : public DisplayObject {
public:
    static std::shared_ptr<Line> make(double x1, double y1, double x2, double y2);
    Kind kind() const override { return Kind::Line; }
    void append(double x, double y);
    struct Point {
        double x, y;
    };
    const std::vector<Point>& points() const { return points_; }
    const Color& stroke() const { return stroke_; }
    void setStroke(const Color& color);
    double strokeWidth() const { return strokeWidth_; }
    void setStrokeWidth(double width);
    Bounds contentBounds() const override;

private:
    Line() : DisplayObject(0, 0) {}
    std::vector<Point> points_;  // absolute in the parent's space; x(), y() stay 0
    Color stroke_;
    double strokeWidth_ = 1;
};

class Text : public DisplayObject {
public:
    // In the system font, at fontSize design units.
    static std::shared_ptr<Text> make(std::string text, double x, double y, double fontSize);
    Kind kind() const override { return Kind::Text; }
    const std::string& text() const { return text_; }
    double fontSize() const { return fontSize_; }
    const Color& fill() const { return fill_; }
    void setFill(const Color& color);

private:
    Text(std::string text, double fontSize);
    std::string text_;
    double fontSize_;
    Color fill_;
};

}  // namespace engine
