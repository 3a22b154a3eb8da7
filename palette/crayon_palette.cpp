/*
 * Sets the brush to a picked crayon's colour and leaves that crayon's mark alone showing, or hides
 * the marks. Marks are looked up by name among the page's objects, and one the page lacks is
 * skipped. Fades go through the callback, under keys from the page's key table.
 */
#include "palette/crayon_palette.h"

#include "palette/crayon_table.h"

namespace book {

// The key table, the objects and the brush are held by reference and must outlive the palette.
CrayonPalette::CrayonPalette(const PageMarkKeys& keys, const PageObjects& pageObjects, BrushState& brush, MarkFade fade)
    : keys_(keys), pageObjects_(pageObjects), brush_(brush), fade_(std::move(fade)) {}

std::shared_ptr<engine::DisplayObject> CrayonPalette::mark(int crayon) const {
    auto it = pageObjects_.find(std::string(crayonRow(crayon).mark));
    return it == pageObjects_.end() ? nullptr : it->second.get();
}

double CrayonPalette::oldAlphaOf(int crayon) const {
    auto it = pageObjects_.find(std::string(crayonRow(crayon).mark));
    return it == pageObjects_.end() ? 1 : it->second.oldAlpha;
}

void CrayonPalette::pickCrayon(int crayon) {
    const CrayonRow& row = crayonRow(crayon);
    brush_.setColour(row.red, row.green, row.blue);
    // Keys follow the wiring order, not the crayon number: crayon 1 is wired third, so its action
    // is 3.
    const int action = crayonAction(crayon);
    for (int m = 1; m <= kCrayonCount; ++m)
        if (auto object = mark(m)) fade_(markTransitionKey(keys_, action, m), object, m == crayon ? oldAlphaOf(m) : 0);
}

void CrayonPalette::hideCrayonMarks(Hiding form) {
    if (form == Hiding::Direct) {
        for (int m = kCrayonCount; m >= 1; --m)
            if (auto object = mark(m)) object->setAlpha(0);
        return;
    }
    for (int m = 1; m <= kCrayonCount; ++m)
        if (auto object = mark(m)) fade_(markTransitionKey(keys_, kSaveAction, m), object, 0);
}

}  // namespace book
