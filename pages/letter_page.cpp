/*
 * Builds and runs one colouring page from its table row. Each image is recorded under its name as
 * it is placed, and the wiring, the snapshot and the letter lookup find it again by that name, so
 * build has to run before the show steps. A tap passes from the control's listener to the action
 * slot with the same index, and from there to the palette, the picture saving or a scene change.
 * The palette writes to the canvas's brush, and the saving works with the palette, so these
 * members depend on one another's order.
 */
#include "pages/letter_page.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "pages/mark_transition_table.h"
#include "palette/crayon_table.h"

namespace book {
namespace {

// Positions are centres, so a crayon's top lies at 1699 - 399 = 1300 and 236 of its 798 units show
// above the page's bottom edge at 1536. The top of a shown mark lies at 1664 - 399 = 1265.
constexpr double kCrayonHeight = 798;
constexpr double kCrayonY = 1699;  // below the page's bottom edge: only the tops show
constexpr double kMarkY = 1664;    // a shown mark stands 35 units above its crayon

// Crayon 1 at the right end, 14 at the left; the steps are uneven.
constexpr std::array<double, kCrayonCount> kCrayonX{1685, 1576, 1462, 1355, 1245, 1136, 1026,
                                                    916,  807,  697,  588,  478,  369,  259};
// The crayon must be 1 to 14, since the index is not checked: crayon 1 reads entry 0, but 0 would
// wrap to a huge index.
double crayonX(int crayon) { return kCrayonX[static_cast<std::size_t>(crayon - 1)]; }
double crayonWidth(int crayon) { return crayon == 3 ? 108 : 110; }

using C = LetterPage::Control;
// An entry's index here is also its index in actionSlots. The crayon number is stored because it
// does not follow from the position: index 3 holds crayon 1 and index 10 holds crayon 11.
constexpr std::array<LetterPage::Wiring, LetterPage::kControlCount> kWiring{{
    {"zrn_save", C::Save, 0},
    {"zrn_crayon2", C::Crayon, 2},
    {"zrn_crayon3", C::Crayon, 3},
    {"zrn_crayon1", C::Crayon, 1},
    {"zrn_reaload", C::Reload, 0},
    {"zrn_xbtn", C::Close, 0},
    {"zrn_crayon4", C::Crayon, 4},
    {"zrn_crayon5", C::Crayon, 5},
    {"zrn_crayon6", C::Crayon, 6},
    {"zrn_crayon7", C::Crayon, 7},
    {"zrn_crayon11", C::Crayon, 11},
    {"zrn_crayon12", C::Crayon, 12},
    {"zrn_crayon13", C::Crayon, 13},
    {"zrn_crayon14", C::Crayon, 14},
    {"zrn_crayon10", C::Crayon, 10},
    {"zrn_crayon8", C::Crayon, 8},
    {"zrn_crayon9", C::Crayon, 9},
}};

}  // namespace

const std::array<LetterPage::Wiring, LetterPage::kControlCount>& LetterPage::wiringOrder() { return kWiring; }

// The row is kept by reference and must outlive the page, and its number must be one that
// markKeysOf knows, as the result is dereferenced at once. A row with letterOnTop set needs a
// letterName, which the lookup reads unchecked. Members are initialised in the order the header
// declares them: palette needs canvas.brush, saving needs palette, and snapshotTarget reads row.
LetterPage::LetterPage(engine::Engine& e, BookState& book, const LetterPageRow& r)
    : PageScene(e, book, r.pageNumber),
      row(r),
      canvas(e.console(), r.letterOnTop
                              ? DrawingCanvas::LetterLookup([this] { return pageObject(std::string(*row.letterName)); })
                              : DrawingCanvas::LetterLookup()),
      palette(*markKeysOf(r.pageNumber), pageObjects, canvas.brush,
              [this](const std::string& key, const ObjectPtr& mark, double alpha) {
                  startTransition(key, mark, alpha, 0, 0);
              }),
      saving(e, book, pageObjects, pageSettings, palette,
             [this](const std::string& key, double delayMs, std::function<void()> action) {
                 // Going through startTimer ties the delayed step to this visit, so it does not
                 // run after the page has hidden.
                 startTimer(key, delayMs, std::move(action));
             }),
      snapshot(e, r.pageNumber, pageObjects, snapshotTarget()) {}

CanvasSnapshot::Target LetterPage::snapshotTarget() {
    // Without a letter the background takes the letter's part, and nothing is laid above it.
    if (!row.letterName) return {"zrn_bg", {}};
    // When called, this places the letter afresh on top of the view, and the new image replaces
    // the old one in pageObjects.
    return {std::string(*row.letterName), [this](engine::Group& view) { placeLetter(view); }};
}

// Needs both letterName and letterRect. Callers test only the name, so a row has to set the two
// together.
void LetterPage::placeLetter(engine::Group& view) {
    const std::string letter(*row.letterName);
    const PageRect& r = *row.letterRect;
    placeImage(view, letter, imageFileFor(letter), r.width, r.height, r.x, r.y);
}

void LetterPage::placeShared(engine::Group& view, std::string_view name, double width, double height, double x,
                             double y, bool atBottom) {
    const std::string object(name);
    placeImage(view, object, imageFileFor(object), width, height, x, y, atBottom);
}

void LetterPage::placeCanvas(engine::Group& view) {
    const PageRect& r = row.canvasRect;
    canvas.placeCanvasRect(view, r.width, r.height, r.x, r.y);
}

// The order of the calls is the stacking order, because each image goes on top of those before it;
// only zrn_blanc is sent to the bottom.
void LetterPage::build(engine::Group& view) {
    placeShared(view, "zrn_blanc", 2054, 1536, 1027, 768, true);
    placeShared(view, "zrn_bg", 2054, 1146, 1027, 693);
    // Without a letter the child paints on the whole background, below the crayons and controls.
    if (!row.letterName) placeCanvas(view);
    // Counting down leaves crayon 1 topmost. Crayons 1 and 2 are 110 wide with centres 109 apart,
    // so they overlap by one unit and the right one covers it.
    for (int k = kCrayonCount; k >= 1; --k)
        placeShared(view, crayonRow(k).crayon, crayonWidth(k), kCrayonHeight, crayonX(k), kCrayonY);
    // A second loop, so that every mark lies above all the crayons and no neighbour covers its
    // edge.
    for (int k = kCrayonCount; k >= 1; --k)
        placeShared(view, crayonRow(k).mark, crayonWidth(k), kCrayonHeight, crayonX(k), kMarkY);
    placeShared(view, "zrn_xbtn", 112, 110, 55, 1478);
    placeShared(view, "zrn_reaload", 120, 120, 1993, 60);
    placeShared(view, "zrn_save", 110, 112, 55, 56);
    if (row.letterName) {
        placeLetter(view);
        placeCanvas(view);
    }
    // Has to follow the placing, since placeImage gives each mark an alpha of 1.
    palette.hideCrayonMarks(CrayonPalette::Hiding::Direct);
}

// Runs at each show, so listeners go onto the objects the current view holds. Slots may be filled
// after the wiring because a listener reads its slot only when tapped.
void LetterPage::ownShowSteps() {
    canvas.wireCanvas(book(), view(), *this);
    restoreSnapshot();
    takePictureSlot = [this] { takePicture(); };
    wireControls();
    fillActionSlots();
}

// By now hide has cleared the strokes and cancelled the timers, so the snapshot step no longer
// meets strokes under way.
void LetterPage::ownHideSteps() {
    storeSnapshot();
    releaseShutterSound();
}

std::optional<std::string> LetterPage::preloadTarget() const {
    if (!row.nextPage) return std::nullopt;
    return std::string(*row.nextPage);
}

void LetterPage::wireControls() {
    for (std::size_t i = 0; i < kWiring.size(); ++i) {
        const std::string name(kWiring[i].object);
        auto control = pageObject(name);
        if (!control) continue;
        // The listener captures the index and the name, not the control itself: a shared pointer
        // to the control inside its own onTap would keep it alive for good.
        control->onTap = whileAlive([this, i, name](const engine::TapEvent&) {
            // What the slot holds now, with the control the page holds now.
            if (const Action action = actionSlots[i]) action(pageObject(name));
            return true;
        });
    }
}

void LetterPage::fillActionSlots() {
    for (std::size_t i = 0; i < kWiring.size(); ++i) actionSlots[i] = actionFor(kWiring[i]);
}

LetterPage::Action LetterPage::actionFor(const Wiring& wiring) {
    switch (wiring.control) {
        case Control::Save: return [this](const ObjectPtr& tapped) { savePicture(tapped); };
        // The crayon number is copied into the action, so the action does not depend on the wiring
        // reference.
        case Control::Crayon: return [this, k = wiring.crayon](const ObjectPtr&) { palette.pickCrayon(k); };
        case Control::Reload: return [this](const ObjectPtr& tapped) { reloadPage(tapped); };
        case Control::Close: return [this](const ObjectPtr& tapped) { closePage(tapped); };
    }
    // Reached only by a value outside the enum. The empty action makes the listener skip the call.
    return {};
}

// Leaves from a 0 ms timer instead of from within the tap, under the row's own key, such as
// newTimer_183 on page 3.
void LetterPage::closePage(const ObjectPtr&) {
    startTimer(std::string(row.closeTimerKey), 0, [this] { enterPage("page_2", engine::Effect::CrossFade); });
}

// Unlike closePage, this changes scene directly, with no timer and without first removing a loaded
// view of the target.
void LetterPage::reloadPage(const ObjectPtr&) {
    book().reloadCanvas = 0;
    engine.scenes().gotoScene("page_reload", engine::Effect::None);
}

void LetterPage::restoreSnapshot() {
    if (const auto& v = view()) snapshot.restoreSnapshot(*v);
}
void LetterPage::savePicture(const ObjectPtr&) { saving.savePicture(takePictureSlot); }
void LetterPage::takePicture() { saving.takePicture(); }
void LetterPage::storeSnapshot() { snapshot.storeSnapshot(); }
void LetterPage::releaseShutterSound() { saving.releaseShutterSound(); }

void LetterPage::describeState(nlohmann::json& out) const {
    PageScene::describeState(out);
    const BrushState& b = canvas.brush;
    out["brush"] = {{"red", b.brushRed},
                    {"green", b.brushGreen},
                    {"blue", b.brushBlue},
                    {"width", b.brushWidth},
                    {"alpha", b.brushAlpha}};
    out["lineTable"] = canvas.lineTable.size();
    // Adds up the points over all fingers: two strokes with 3 and 5 points give strokesUnderWay 2
    // and strokePoints 8.
    std::size_t points = 0;
    for (const auto& [finger, stroke] : canvas.strokesUnderWay) points += stroke.points.size();
    out["strokesUnderWay"] = canvas.strokesUnderWay.size();
    out["strokePoints"] = points;
}

}  // namespace book
