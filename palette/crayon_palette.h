#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "canvas/brush_state.h"
#include "core/page_object.h"
#include "palette/mark_transition_keys.h"

namespace book {

// The crayons of one colouring page: the colour each gives the brush and the
// marks that show which was picked last. It keeps no state of its own: the
// choice shows only in the brush and in the marks' opacity.
class CrayonPalette {
public:
    // Starts a time-0 opacity transition on a mark and registers it in trans under key.
    using MarkFade =
        std::function<void(const std::string& key, const std::shared_ptr<engine::DisplayObject>& mark, double alpha)>;
    enum class Hiding {
        Direct,         // opacity set at once, nothing registered (the end of create)
        ByTransitions,  // fourteen registered time-0 transitions (the save)
    };

    CrayonPalette(const PageMarkKeys& keys, const PageObjects& pageObjects, BrushState& brush, MarkFade fade);

    // Crayon 1 to 14: its colour into the brush, then its mark alone shown.
    void pickCrayon(int crayon);
    void hideCrayonMarks(Hiding form);

private:
    std::shared_ptr<engine::DisplayObject> mark(int crayon) const;
    double oldAlphaOf(int crayon) const;

    const PageMarkKeys& keys_;
    const PageObjects& pageObjects_;
    BrushState& brush_;
    MarkFade fade_;
};

}  // namespace book
