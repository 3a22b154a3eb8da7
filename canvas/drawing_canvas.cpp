/*
 * Turns touches on an almost transparent rectangle into strokes, each mark made twice: as display
 * objects in the stroke's group and as pixels in a shared paint layer. placeCanvasRect must run
 * before wireCanvas, which attaches the touch handler and remembers the view that the marks go
 * into. From there a touch passes through onCanvasTouch to a dot or a segment, then to
 * raiseStroke, the stamps and liftLetter, in that order. lineTable keeps the groups alive, while
 * the strokes under way refer to them weakly, so clearStrokes can end them all at once.
 */
#include "canvas/drawing_canvas.h"

#include "engine/console.h"

namespace book {

DrawingCanvas::DrawingCanvas(engine::Console& console, LetterLookup letterToLift)
    : console_(console), letterToLift_(std::move(letterToLift)) {}

void DrawingCanvas::placeCanvasRect(engine::Group& view, double width, double height, double x, double y) {
    auto rect = engine::Rect::make(width, height);
    rect->setFill({1, 1, 1, 1});
    rect->setPosition(x, y);
    // Almost transparent, not 0: it must still take touches.
    rect->setAlpha(0.01);
    brush.setColour(255, 255, 255);
    brush.brushWidth = 15;
    brush.brushAlpha = 1;
    rect->setName("xp_canvas");
    view.insert(rect);
    xp_canvas = rect;
}

void DrawingCanvas::wireCanvas(BookState& book, const std::shared_ptr<engine::Group>& view, const engine::Scene& page) {
    book.reloadCanvas = 0;
    view_ = view;
    // If the rectangle is already gone, no handler is attached, yet reloadCanvas still ends at 1.
    if (auto rect = xp_canvas.lock())
        rect->onTouch = page.whileAlive([this](const engine::TouchEvent& event) { return onCanvasTouch(event); });
    book.reloadCanvas = 1;
}

bool DrawingCanvas::onCanvasTouch(const engine::TouchEvent& event) {
    auto view = view_.lock();
    if (!view) return true;
    const StrokePoint point{event.x, event.y};
    switch (event.phase) {
        case engine::TouchPhase::Began: {
            auto group = openStroke();
            auto dot = engine::Circle::make(point.x, point.y, brush.dotRadius());
            dot->setFill(brush.colour());
            dot->setDrawnByLayer(true);
            group->insert(dot);
            raiseStroke(*view, group);
            // Stamping follows raiseStroke, which has put the layer in the view; liftLetter comes
            // last because raiseStroke has just placed the group above the letter.
            layer().stampDisc(point.x, point.y, brush.dotRadius(), brush.colour());
            liftLetter(*view);
            strokesUnderWay[event.finger] = StrokeUnderWay{{point}, group};
            break;
        }
        case engine::TouchPhase::Moved: {
            // For an unknown finger this makes an empty stroke, which must get its first point
            // before back() is read below.
            auto [it, slidIn] = strokesUnderWay.try_emplace(event.finger);
            StrokeUnderWay& stroke = it->second;
            // A finger that slid in from outside: a group that enters the view
            // with its first segment, and no dot.
            if (slidIn) stroke = StrokeUnderWay{{point}, openStroke()};
            // A repeated point would give a segment of no length. It also means a slide-in draws
            // nothing by itself: entering at (10, 10) only records the point, and a move to (14,
            // 10) then draws the first segment.
            if (point != stroke.points.back()) {
                stroke.points.push_back(point);
                drawSegment(*view, stroke);
            }
            break;
        }
        // Only the tracking ends here; the finished group stays in lineTable until clearStrokes.
        default: strokesUnderWay.erase(event.finger); break;
    }
    return true;
}

std::shared_ptr<engine::Group> DrawingCanvas::openStroke() {
    auto group = engine::Group::make();
    group->setDrawnByLayer(true);
    lineTable.push_back(group);
    return group;
}

// Needs at least two points in the stroke, as it joins the last two.
void DrawingCanvas::drawSegment(engine::Group& view, const StrokeUnderWay& stroke) {
    const StrokePoint from = stroke.points[stroke.points.size() - 2];
    const StrokePoint to = stroke.points.back();
    // The strokes were cleared under a finger still down: there is no group to
    // draw into until that finger's touch ends.
    const auto group = stroke.group.lock();
    if (!group) {
        console_.print("something wrong with drawing lines");
        return;
    }
    const engine::Color colour = brush.colour();
    auto segment = engine::Line::make(from.x, from.y, to.x, to.y);
    auto joint = engine::Circle::make(to.x, to.y, brush.dotRadius());
    segment->setStroke(colour);
    segment->setStrokeWidth(brush.brushWidth);
    segment->setDrawnByLayer(true);
    group->insert(segment);
    joint->setFill(colour);
    joint->setDrawnByLayer(true);
    // The round joint, as wide as the line, fills the notch where two segments meet at an angle.
    group->insert(joint);
    raiseStroke(view, group);
    layer().stampSegment(from.x, from.y, to.x, to.y, brush.brushWidth, colour);
    layer().stampDisc(to.x, to.y, brush.dotRadius(), colour);
    liftLetter(view);
}

void DrawingCanvas::raiseStroke(engine::Group& view, const std::shared_ptr<engine::Group>& group) {
    view.insert(group);
    // The paint goes up with the group, right below it, so a group that
    // received the latest mark still lies right below a lifted letter.
    layer();
    // The layer comes out before indexOf is asked, since removing it from below the group would
    // shift the group's index.
    paintLayer_->removeSelf();
    view.insertAt(view.indexOf(group.get()) + 1, paintLayer_);
}

void DrawingCanvas::liftLetter(engine::Group& view) {
    if (!letterToLift_) return;
    if (auto letter = letterToLift_()) {
        letter->removeSelf();
        view.insert(letter);
    }
}

engine::PaintLayer& DrawingCanvas::layer() {
    if (!paintLayer_) paintLayer_ = engine::PaintLayer::make();
    return *paintLayer_;
}

void DrawingCanvas::clearStrokes() {
    for (const auto& group : lineTable) group->removeSelf();
    lineTable.clear();
    if (paintLayer_) {
        paintLayer_->clear();
        paintLayer_->removeSelf();
        // With the pointer empty, the next mark makes a new layer through layer().
        paintLayer_.reset();
    }
}

}  // namespace book
