#include "pages/splash_page.h"

#include <cmath>

#include "engine/engine.h"

namespace book {

double SplashPage::raisedAutoPlay(double currentSeconds, double durationMs) {
    if (currentSeconds * 1000 < durationMs) return std::ceil((durationMs + 1000) / 1000);
    return currentSeconds;
}

void SplashPage::loadMusic() {
    BookState& state = book();
    // The stream is loaded once in a run: only this page loads it, and it is
    // created once. A missing or unreadable file gets one console line from
    // the engine and leaves no stream (0), which the menu then plays as nothing.
    if (state.childrens_backg == 0 || !engine.audio().isLoaded(state.childrens_backg))
        state.childrens_backg = engine.audio().loadStream(engine.files().resourcePath(state.audioDir + kMusicFile));
    const double duration = state.childrens_backg ? engine.audio().durationMs(state.childrens_backg) : 0;
    pageSettings.kAutoPlay = raisedAutoPlay(pageSettings.kAutoPlay, duration);
}

void SplashPage::build(engine::Group& view) {
    loadMusic();
    placeImage(view, kPicture, pictureFile(), 2048, 1536, 1024, 768, /*atBottom=*/true);
}

void SplashPage::ownShowSteps() {
    startTimer("timer_next", 1000, [this] { startTimer("newTimer_193", 1000, [this] { goToMenu(); }); });
}

// The flip-and-fade takes the scene manager's default duration.
void SplashPage::goToMenu() { enterPage("page_2", engine::Effect::FlipFadeOutIn); }

}  // namespace book
