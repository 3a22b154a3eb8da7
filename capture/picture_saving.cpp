/*
 * Saves a picture of the page in two steps: savePicture hides the crayon marks and starts a timer,
 * and takePicture hides the controls, captures the screen and brings them back. The caller
 * supplies the function that links the two. The shutter sound's handle lives in the page settings,
 * where 0 means that none is held.
 */
#include "capture/picture_saving.h"

#include "engine/engine.h"

namespace book {
namespace {

constexpr std::array<std::string_view, 17> kLeftOut{
    "zrn_save",     "zrn_crayon2",  "zrn_crayon3",  "zrn_crayon1", "zrn_reaload",  "zrn_xbtn",
    "zrn_crayon4",  "zrn_crayon5",  "zrn_crayon6",  "zrn_crayon7", "zrn_crayon11", "zrn_crayon12",
    "zrn_crayon13", "zrn_crayon14", "zrn_crayon10", "zrn_crayon8", "zrn_crayon9",
};

}  // namespace

const std::array<std::string_view, 17>& PictureSaving::leftOutOfPicture() { return kLeftOut; }

PictureSaving::PictureSaving(engine::Engine& engine, const BookState& book, const PageObjects& pageObjects,
                             PageSettings& pageSettings, CrayonPalette& palette, StartTimer startTimer)
    : engine_(engine),
      book_(book),
      pageObjects_(pageObjects),
      pageSettings_(pageSettings),
      palette_(palette),
      startTimer_(std::move(startTimer)) {}

void PictureSaving::savePicture(std::function<void()> capture) {
    palette_.hideCrayonMarks(CrayonPalette::Hiding::ByTransitions);
    // The callback takes over capture, so it outlives this call; the check inside matters because
    // calling an empty std::function throws.
    startTimer_(std::string(kCaptureTimerKey), kCaptureDelayMs, [capture = std::move(capture)] {
        if (capture) capture();
    });
}

void PictureSaving::takePicture() {
    playShutterSound();
    setLeftOutAlpha(true);
    const engine::CaptureResult picture = engine_.capture().screenToLibrary();
    if (picture.saved) engine_.alerts().show("Success", "Photo Saved to your Library!", {"OK"});
    else engine_.alerts().show("Not Saved", "The picture could not be saved to your Library.", {"OK"});
    if (picture.image) picture.image->removeSelf();
    // The controls come back whether or not the save succeeded, but only after the capture, or
    // they would be in the picture.
    setLeftOutAlpha(false);
}

void PictureSaving::setLeftOutAlpha(bool hidden) {
    for (const std::string_view name : kLeftOut) {
        const auto it = pageObjects_.find(std::string(name));
        // A page need not have all the names; those it lacks are skipped.
        if (it == pageObjects_.end()) continue;
        // Showing again uses the recorded oldAlpha, not the opacity from just before the capture,
        // so an object faded in the meantime returns at its recorded value.
        if (const auto object = it->second.get()) object->setAlpha(hidden ? 0 : it->second.oldAlpha);
    }
}

void PictureSaving::playShutterSound() {
    // The page holds one shutter sound at a time: an earlier picture's goes first.
    releaseShutterSound();
    auto& audio = engine_.audio();
    pageSettings_.cam_shutter = audio.loadSound(
        engine_.files().resourcePath(book_.audioDir + std::string(kShutterSound)));
    engine::PlayOptions once;
    once.channel = kShutterChannel;
    audio.play(pageSettings_.cam_shutter, once);
}

void PictureSaving::releaseShutterSound() {
    auto& audio = engine_.audio();
    // The channel stops before its sound is disposed of, and the zero afterwards keeps a second
    // call from disposing of it twice.
    audio.stop(kShutterChannel);
    if (pageSettings_.cam_shutter) audio.dispose(pageSettings_.cam_shutter);
    pageSettings_.cam_shutter = 0;
}

}  // namespace book
