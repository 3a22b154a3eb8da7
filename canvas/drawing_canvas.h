#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "canvas/brush_state.h"
#include "core/book_state.h"
#include "engine/display.h"
#include "engine/input_events.h"
#include "engine/paint_layer.h"
#include "engine/scene.h"

namespace engine {
class Console;
}

namespace book {

struct StrokePoint {
    double x, y;  // design units
    bool operator==(const StrokePoint&) const = default;
};

// The stroke one finger is painting.
struct StrokeUnderWay {
    std::vector<StrokePoint> points;  // oldest first; segments join the last two
    // Its group in lineTable: gone once clearStrokes has run.
    std::weak_ptr<engine::Group> group;
};

// The canvas of one colouring page: what the page holds for it outside its
// view, and the touch handling that turns touches on xp_canvas into strokes.
//
// Each finger paints a stroke of its own, from where it comes down or slides
// in until its touch ends, wherever it lifts.
//
// A stroke is kept as a record, a group of its dot, segments and joints, so
// the page's rules hold and can be read; its pixels come from one paint layer
// into which every mark is laid as it is made, at a cost that does not grow
// with the drawing. The group that takes a mark goes to the top, so with one
// finger the layer gives the picture the records would give; where two
// fingers' strokes cross, the layer shows the mark laid later on top. The
// layer sits right below the top stroke group: above everything create placed
// and a restored snapshot, below a letter lifted over the paint.
class DrawingCanvas {
public:
    using LetterLookup = std::function<std::shared_ptr<engine::DisplayObject>()>;

    // letterToLift: on the page whose letter stays above the paint, the letter
    // object as the page holds it at that moment; empty on every other page.
    DrawingCanvas(engine::Console& console, LetterLookup letterToLift);

    BrushState brush;
    // The stroke groups since the page last hid, first made first.
    std::vector<std::shared_ptr<engine::Group>> lineTable;
    // The strokes under way, by finger.
    std::map<std::int64_t, StrokeUnderWay> strokesUnderWay;
    // The rectangle the latest create made; its view owns it.
    std::weak_ptr<engine::Rect> xp_canvas;

    // The step of create that makes the canvas rectangle; the brush turns
    // white, 15 wide, opaque on the way.
    void placeCanvasRect(engine::Group& view, double width, double height, double x, double y);
    // show "did": attaches onCanvasTouch to this entry's rectangle, while the
    // page lives, with reloadCanvas 0 while it does and 1 once it is wired.
    void wireCanvas(BookState& book, const std::shared_ptr<engine::Group>& view, const engine::Scene& page);
    // Every touch is reported handled, whatever it drew.
    bool onCanvasTouch(const engine::TouchEvent& event);
    // hide "will": every stroke group off the display and destroyed, the paint
    // with them; the list ends empty. The strokes under way stay as they are.
    void clearStrokes();

    // The pixels of this visit's strokes; null before the first mark.
    const std::shared_ptr<engine::PaintLayer>& paintLayer() const { return paintLayer_; }

private:
    std::shared_ptr<engine::Group> openStroke();
    void drawSegment(engine::Group& view, const StrokeUnderWay& stroke);
    void raiseStroke(engine::Group& view, const std::shared_ptr<engine::Group>& group);
    void liftLetter(engine::Group& view);
    engine::PaintLayer& layer();

    engine::Console& console_;
    LetterLookup letterToLift_;
    std::weak_ptr<engine::Group> view_;  // the view of the entry that wired the canvas
    std::shared_ptr<engine::PaintLayer> paintLayer_;
};

}  // namespace book
