#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/book_state.h"
#include "core/page_object.h"
#include "palette/crayon_palette.h"

namespace engine {
class Engine;
}

namespace book {

// The save control of a colouring page: the crayon marks hidden at once and,
// a second later, the shutter sound and a picture of the page, without its
// controls and crayons, in the photo library, with an alert that says whether
// it got there.
class PictureSaving {
public:
    // Starts a one-shot timer registered under key, as the page starts its timers.
    using StartTimer = std::function<void(const std::string& key, double delayMs, std::function<void()> action)>;

    static constexpr std::string_view kCaptureTimerKey = "timer_843";
    static constexpr double kCaptureDelayMs = 1000;
    static constexpr int kShutterChannel = 31;
    static constexpr std::string_view kShutterSound = "shutter.mp3";
    // The seventeen objects a picture leaves out, in the order they go and come back.
    static const std::array<std::string_view, 17>& leftOutOfPicture();

    PictureSaving(engine::Engine& engine, const BookState& book, const PageObjects& pageObjects,
                  PageSettings& pageSettings, CrayonPalette& palette, StartTimer startTimer);

    // The save control's action: capture runs 1000 ms later, from the page's
    // timer, which does nothing once the page has hidden.
    void savePicture(std::function<void()> capture);
    // The capture step: sound, the seventeen hidden, the screen into the
    // photo library, the alert, the capture's image removed, the seventeen back.
    void takePicture();
    // The sound loaded afresh into cam_shutter and played once on channel 31.
    void playShutterSound();
    // hide "will", last: channel 31 stopped, the held sound released.
    void releaseShutterSound();

private:
    void setLeftOutAlpha(bool hidden);

    engine::Engine& engine_;
    const BookState& book_;
    const PageObjects& pageObjects_;
    PageSettings& pageSettings_;
    CrayonPalette& palette_;
    StartTimer startTimer_;
};

}  // namespace book
