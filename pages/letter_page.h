#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "canvas/drawing_canvas.h"
#include "capture/canvas_snapshot.h"
#include "capture/picture_saving.h"
#include "pages/letter_page_table.h"
#include "pages/page_scene.h"
#include "palette/crayon_palette.h"

namespace book {

// The colouring page template: "page_3" to "page_31", each from its row.
// create stacks the backdrop, the background, the fourteen crayons and their
// marks, the close, reload and save controls, the letter and the canvas
// rectangle (on the page without a letter the canvas lies right above the
// background); show "did" wires the canvas and the controls; hide "will"
// takes the strokes down, deletes the snapshot and releases the shutter sound.
class LetterPage : public PageScene {
public:
    using ObjectPtr = std::shared_ptr<engine::DisplayObject>;
    using Action = std::function<void(const ObjectPtr& tapped)>;

    enum class Control { Save, Crayon, Reload, Close };
    struct Wiring {
        std::string_view object;
        Control control;
        int crayon;  // 1 to 14 for a crayon, else 0
    };
    static constexpr int kControlCount = 17;
    // The controls in the order their listeners are attached and their slots filled.
    static const std::array<Wiring, kControlCount>& wiringOrder();

    LetterPage(engine::Engine& engine, BookState& book, const LetterPageRow& row);

    const LetterPageRow& row;
    DrawingCanvas canvas;
    CrayonPalette palette;
    PictureSaving saving;
    CanvasSnapshot snapshot;

    // A tap listener calls what its control's slot holds when the tap comes;
    // the save hands its timer what takePictureSlot holds at the save tap.
    std::array<Action, kControlCount> actionSlots;
    std::function<void()> takePictureSlot;

    void describeState(nlohmann::json& out) const override;

protected:
    void build(engine::Group& view) override;
    void ownShowSteps() override;
    void clearStrokesStep() override { canvas.clearStrokes(); }
    void ownHideSteps() override;
    std::optional<std::string> preloadTarget() const override;

private:
    void placeShared(engine::Group& view, std::string_view name, double width, double height, double x, double y,
                     bool atBottom = false);
    void placeLetter(engine::Group& view);
    void placeCanvas(engine::Group& view);
    CanvasSnapshot::Target snapshotTarget();
    void wireControls();
    void fillActionSlots();
    Action actionFor(const Wiring& wiring);

    void closePage(const ObjectPtr& tapped);
    void reloadPage(const ObjectPtr& tapped);

    // Picture saving and the canvas snapshot take these places in show and hide.
    void restoreSnapshot();
    void savePicture(const ObjectPtr& tapped);
    void takePicture();
    void storeSnapshot();
    void releaseShutterSound();
};

}  // namespace book
