#pragma once
#include <functional>
#include <string>

#include "core/page_object.h"

namespace engine {
class Engine;
class Group;
}  // namespace engine

namespace book {

// The snapshot of a colouring page's drawing: a JPEG in the app's temporary
// folder, named by page number. When the file is there on entry the page
// shows it at its letter's place; whenever the page leaves, the file goes.
// Nothing in this book writes one: the hide sets reloadCanvas to 0 before
// its snapshot step, so a page never keeps its drawing between visits.
class CanvasSnapshot {
public:
    // What the snapshot takes the place of.
    struct Target {
        std::string name;  // its key in pageObjects: the letter, or zrn_bg on the page without one
        // Lays the letter afresh, on top of the view, as create placed it;
        // empty on the page without a letter.
        std::function<void(engine::Group& view)> placeFreshLetter;
    };

    CanvasSnapshot(engine::Engine& engine, int pageNumber, PageObjects& pageObjects, Target target);

    // "canvas_p" + page number + ".jpg", in the temporary folder.
    static std::string fileName(int pageNumber);

    // hide "will": the page's own file goes, whether or not it was there; only
    // from a private temporary folder, and never what a link leads to.
    void storeSnapshot();
    // show "did": the picture in the file replaces the target at its place,
    // size and opacity, on top of the view (key target + "_asf"), with a fresh
    // letter above it. A missing file, one that is not a whole picture of a
    // size and a decoding work the page can take (see snapshot_picture.h), one
    // that is not a regular file of this user, or a temporary folder that is
    // not private leaves the page as create built it.
    // True when a snapshot is shown.
    bool restoreSnapshot(engine::Group& view);

private:
    engine::Engine& engine_;
    int pageNumber_;
    PageObjects& pageObjects_;
    Target target_;
};

}  // namespace book
