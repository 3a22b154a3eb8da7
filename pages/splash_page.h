#pragma once
#include "pages/page_scene.h"

namespace book {

// The splash page "page_1": one picture over the whole design
// space; create loads the music stream into BookState; two chained 1000 ms
// timers, then a flip-and-fade to the menu "page_2".
class SplashPage : public PageScene {
public:
    static constexpr const char* kMusicFile = "childrens_background_music_-_fun_kids.mp3";
    static constexpr const char* kPicture = "p1_veltra_bg";
    static std::string pictureFile() { return imageFileFor(1, kPicture); }

    SplashPage(engine::Engine& e, BookState& book) : PageScene(e, book, 1) {}

    // The page's own auto-advance delay once a stream of durationMs is known:
    // raised to ceil((duration + 1000) / 1000) seconds when current x 1000 is
    // below the duration, else left as it is.
    static double raisedAutoPlay(double currentSeconds, double durationMs);

protected:
    void build(engine::Group& view) override;
    void ownShowSteps() override;

private:
    void loadMusic();
    void goToMenu();
};

}  // namespace book
