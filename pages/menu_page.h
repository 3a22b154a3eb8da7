#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "pages/page_scene.h"

namespace book {

// The letter menu "page_2": its layout and its actions.
class MenuPage : public PageScene {
public:
    static constexpr int kLetterButtons = 28;

    struct Placement {
        double x, y, width, height;
    };
    // Button k (1 to 28): "bnt" + k for k up to 4, "btn" + k from 5.
    static std::string buttonName(int k);
    // Row r = ceil(k / 4) from the top, column c = k - 4 (r - 1) from the right.
    static Placement buttonPlacement(int k);
    // The timerStash key of button k's timer.
    static std::string_view buttonTimerKey(int k);
    // The scene button k opens: "page_" + (k + 3), the k-th after the page without a letter.
    static std::string buttonTarget(int k) { return pageSceneName(kFirstColouringPage + k); }

    // The link buttons and their addresses, from the top of the right column,
    // then the information button.
    struct Link {
        std::string_view object;
        std::string_view address;
    };
    static const std::array<Link, 5>& links();

    MenuPage(engine::Engine& e, BookState& book) : PageScene(e, book, 2) {}

protected:
    void build(engine::Group& view) override;
    void showBannerStep() override { showBanner(); }
    void ownShowSteps() override;

private:
    using ObjectPtr = std::shared_ptr<engine::DisplayObject>;
    void showBanner();
    void hideStopIcon();
    // The entry's hide of the stop icon, once a visit: from its timer, or
    // earlier from a tap on the play icon.
    void hideStopIconNow();
    void wireTaps();
    // The actions, each called with the tapped object.
    void openLetterPage(int k, const ObjectPtr& tapped);
    void musicOn(const ObjectPtr& tapped);
    void musicOff(const ObjectPtr& tapped);
    void openStorePage(std::string_view address, const ObjectPtr& tapped);
    double oldAlphaOf(const std::string& name) const;

    bool stopIconHidePending_ = false;
};

}  // namespace book
