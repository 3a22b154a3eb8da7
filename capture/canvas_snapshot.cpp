/*
 * Deletes a page's drawing file, or shows it in place of a named page object. Restoring does all
 * that can fail first, finding the target and decoding the file, and only then changes the view
 * and pageObjects.
 */
#include "capture/canvas_snapshot.h"

#include "capture/snapshot_picture.h"
#include "engine/engine.h"

namespace book {

CanvasSnapshot::CanvasSnapshot(engine::Engine& engine, int pageNumber, PageObjects& pageObjects, Target target)
    : engine_(engine), pageNumber_(pageNumber), pageObjects_(pageObjects), target_(std::move(target)) {}

std::string CanvasSnapshot::fileName(int pageNumber) { return "canvas_p" + std::to_string(pageNumber) + ".jpg"; }

void CanvasSnapshot::storeSnapshot() {
    // A missing file, or one that cannot go, changes nothing for the page.
    engine_.files().temporaryFolder().removeFile(fileName(pageNumber_));
}

bool CanvasSnapshot::restoreSnapshot(engine::Group& view) {
    const auto it = pageObjects_.find(target_.name);
    const auto target = it == pageObjects_.end() ? nullptr : it->second.get();
    if (!target) return false;
    // Decoded before the target goes, so a file without a picture leaves it in place.
    const auto bytes = engine_.files().temporaryFolder().readFile(fileName(pageNumber_), kMaxSnapshotBytes);
    SDL_Surface* picture = bytes ? decodeSnapshotPicture(*bytes) : nullptr;
    if (!picture) return false;

    // Place, size and opacity are read while the target is still in the view, because the picture
    // takes them over.
    const double x = target->x(), y = target->y(), alpha = target->alpha();
    const double width = target->width(), height = target->height();
    target->removeSelf();

    auto snapshot = engine::Image::fromSurface(picture, width, height);
    snapshot->setPosition(x, y);
    snapshot->setAlpha(alpha);
    PageObject snapshotRecord;
    snapshotRecord.object = snapshot;
    snapshotRecord.oldAlpha = alpha;
    // A target named zrn_bg gives the key zrn_bg_asf; an earlier snapshot's record under that key
    // is overwritten, and the target's own record is not erased here.
    pageObjects_[target_.name + "_asf"] = snapshotRecord;
    view.insert(snapshot);

    if (target_.placeFreshLetter) target_.placeFreshLetter(view);
    return true;
}

}  // namespace book
