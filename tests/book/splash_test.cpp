// The splash page.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "pages/splash_page.h"
#include "tests/book/book_fixture.h"
#include "tests/support/wav_file.h"

namespace {

using book::SplashPage;

// Silent and in the mixer's own format, so the length comes out exact.
void writeWav(const std::string& path, int ms) { testing_support::writeWav(path, ms, 2, true); }

// Adds paths and counters for tests that swap the book's resources for a folder of their own. The
// paths are worked out from the options, so files can be put in place before startBook reads them.
class Splash : public BookFixture {
protected:
    // Null when no page_1 is held or when it is of another class. It is asked for anew on each
    // use, as the scene's state changes during the hand-over.
    SplashPage* splash() { return dynamic_cast<SplashPage*>(engine->scenes().getScene("page_1")); }
    // A resources folder of the test's own; what it holds is up to the test.
    engine::EngineOptions ownResources() {
        auto o = options();
        o.folders.resources = folder.sub("resources");
        // Both subfolders are made but left empty, so whatever the test does not write counts as
        // missing for the book.
        std::filesystem::create_directories(o.folders.resources + "/images");
        std::filesystem::create_directories(o.folders.resources + "/audio");
        return o;
    }
    std::string musicPath(const engine::EngineOptions& o) const {
        return o.folders.resources + "/audio/" + SplashPage::kMusicFile;
    }
    std::string picturePath(const engine::EngineOptions& o) const {
        return o.folders.resources + "/images/p1_p1_veltra_bg.png";
    }
    int linesNaming(const std::string& path) const {
        int n = 0;
        // Counts lines and not occurrences: a line that holds the path twice still adds one.
        for (const auto& line : engine->console().lines()) n += line.find(path) != std::string::npos;
        return n;
    }
};

TEST_F(Splash, OnePictureOverTheWholeDesignSpace) {
    startBook();
    auto view = splash()->view();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->numChildren(), 1);
    auto picture = view->children()[0];
    EXPECT_EQ(picture->name(), "p1_veltra_bg");
    ASSERT_EQ(picture->kind(), engine::DisplayObject::Kind::Image);
    EXPECT_TRUE(static_cast<engine::Image&>(*picture).path().ends_with("/images/p1_p1_veltra_bg.png"));
    // The position is the picture's centre, so half of 2048 and half of 1536 make it cover the
    // whole space.
    EXPECT_EQ(picture->x(), 1024);
    EXPECT_EQ(picture->y(), 768);
    EXPECT_EQ(picture->width(), 2048);
    EXPECT_EQ(picture->height(), 1536);
    EXPECT_EQ(picture->alpha(), 1);
    ASSERT_EQ(splash()->pageObjects.size(), 1u);
    // The record must point at the very object in the view, not at a second one of the same name.
    EXPECT_EQ(splash()->pageObjects.at("p1_veltra_bg").get(), picture);
    EXPECT_EQ(splash()->pageObjects.at("p1_veltra_bg").oldAlpha, 1);
    EXPECT_EQ(splash()->pageNumber, 1);
    EXPECT_EQ(splash()->pageCount, 31);
    EXPECT_FALSE(engine->ads().showing());  // hideBanner
}

TEST_F(Splash, LoadsTheMusicOnceAndPlaysNothing) {
    startBook();
    const auto music = state().childrens_backg;
    // 0 is the handle's value when no music could be loaded, as the tests with missing and broken
    // files show.
    ASSERT_NE(music, 0u);
    EXPECT_TRUE(engine->audio().isLoaded(music));
    EXPECT_GT(engine->audio().durationMs(music), 0);
    EXPECT_TRUE(engine->audio().playingChannels().empty());
    // Long enough to be well into the menu. The same handle and a count of 1 show that the stream
    // was neither loaded again nor dropped on the way.
    driver->wait(8000);
    EXPECT_EQ(currentScene(), "page_2");
    EXPECT_EQ(state().childrens_backg, music);
    EXPECT_EQ(engine->audio().loadedCount(), 1u);
    EXPECT_TRUE(engine->audio().playingChannels().empty());
}

TEST_F(Splash, RaisesItsOwnAutoPlayFromTheStreamsLength) {
    // The length plus one second, rounded up to whole seconds: 60001 ms gives 61.001 and so 62,
    // and 500 ms gives 1.5 and so 2. A length of 0 leaves the setting alone. It is raised only
    // when it is shorter than the stream, so 60 stays for 60000 ms, although the sum would give
    // 61.
    EXPECT_EQ(SplashPage::raisedAutoPlay(0, 60000), 61);
    EXPECT_EQ(SplashPage::raisedAutoPlay(0, 60001), 62);
    EXPECT_EQ(SplashPage::raisedAutoPlay(0, 500), 2);
    EXPECT_EQ(SplashPage::raisedAutoPlay(0, 0), 0);
    EXPECT_EQ(SplashPage::raisedAutoPlay(100, 60000), 100);  // already long enough
    EXPECT_EQ(SplashPage::raisedAutoPlay(60, 60000), 60);

    startBook();
    const double duration = engine->audio().durationMs(state().childrens_backg);
    // The same sum, worked out from the length the audio engine reports, so the test does not
    // depend on how long the music file is.
    EXPECT_EQ(splash()->pageSettings.kAutoPlay, std::ceil((duration + 1000) / 1000));
    EXPECT_EQ(state().kAutoPlay, 0);  // the book's own is never changed
    EXPECT_FALSE(state().timerStash.contains("timer_AP"));
}

TEST_F(Splash, AShortStreamGivesTwoSeconds) {
    auto o = ownResources();
    writeWav(musicPath(o), 500);
    startBook(o);
    ASSERT_NE(state().childrens_backg, 0u);
    // Checked first, as the 2 expected below follows from this length: (500 + 1000) / 1000 is 1.5,
    // rounded up.
    EXPECT_NEAR(engine->audio().durationMs(state().childrens_backg), 500, 1);
    EXPECT_EQ(splash()->pageSettings.kAutoPlay, 2);
}

TEST_F(Splash, StartsTwoChainedTimersAndThePreload) {
    startBook();
    EXPECT_EQ(state().timerStash.keys(), (std::vector<std::string>{"timer_next", "timer_pl"}));
    driver->wait(1050);
    // Just past 1000 ms the first timer has started the second, while the key of the first is
    // still in the stash. The newcomer is listed first, so the keys do not come in the order of
    // their start.
    EXPECT_EQ(state().timerStash.keys(), (std::vector<std::string>{"newTimer_193", "timer_next", "timer_pl"}));
}

TEST_F(Splash, HandsOverAfter2000MsNot1000) {
    startBook();
    // The handle is kept from the start, so that the timer can still be asked about after the
    // splash is gone.
    const auto preload = state().timerStash.at("timer_pl");
    // Past the first 1000 ms step but short of the second: a hand-over after a single step would
    // show here.
    driver->wait(1500);
    EXPECT_EQ(currentScene(), "page_1");
    EXPECT_FALSE(engine->scenes().isChanging());
    driver->wait(490);  // 1990 ms
    EXPECT_EQ(currentScene(), "page_1");
    EXPECT_FALSE(engine->scenes().isChanging());
    // No "page_2" is held at the hand-over: the preload never built it.
    EXPECT_EQ(engine->scenes().getScene("page_2"), nullptr);
    // Has to fall inside the transition: late enough for the hand-over at 2000 ms, early enough
    // that the page is still folding.
    driver->wait(150);  // 2140 ms: the flip-and-fade runs
    EXPECT_EQ(currentScene(), "page_2");
    ASSERT_TRUE(engine->scenes().isChanging());
    EXPECT_LT(splash()->view()->xScale(), 1);  // the leaving page folds
    // The splash's hide cancelled its timers, the 5000 ms preload among them.
    EXPECT_FALSE(engine->timerPending(preload));
    EXPECT_EQ(state().reloadCanvas, 0);
    driver->wait(500);
    EXPECT_FALSE(engine->scenes().isChanging());
    // The menu removed the splash's view and kept its scene object.
    ASSERT_NE(splash(), nullptr);
    EXPECT_EQ(splash()->view(), nullptr);
    // The splash still counts as the previous scene, although its view is gone.
    EXPECT_EQ(engine->scenes().previousSceneName(), "page_1");
}

TEST_F(Splash, TheMenuIsBuiltOnceByTheGoTo) {
    startBook();
    // The hand-over and its transition are over by now, so the menu has the view it will keep.
    driver->wait(2700);
    auto menu = engine->scenes().getScene("page_2");
    ASSERT_NE(menu, nullptr);
    const auto view = menu->view();
    driver->wait(4000);  // past the splash's cancelled preload
    // Together with the wait before, 6700 ms have passed, beyond the preload's 5000. A second
    // build would have given the menu another view.
    EXPECT_EQ(menu->view(), view);
    EXPECT_EQ(currentScene(), "page_2");
}

TEST_F(Splash, TapsAndTouchesChangeNothing) {
    startBook();
    // The points run from the upper left to the lower right, so the whole picture is touched. Each
    // round takes 150 ms, 100 of them in the wait, so the splash is still up after ten rounds, at
    // 1500 ms.
    for (int i = 0; i < 10; ++i) {
        driver->tap(100 + 190 * i, 150 * i);
        driver->drag(1024, 768, 1500, 900, 3);
        driver->wait(100);
    }
    EXPECT_EQ(currentScene(), "page_1");
    EXPECT_EQ(splash()->view()->numChildren(), 1);
    EXPECT_TRUE(engine->system().openedUrls().empty());
    driver->wait(700);  // 2200 ms in all: the hand-over has come at its time
    EXPECT_EQ(currentScene(), "page_2");
}

TEST_F(Splash, MissingPictureAndMusicAreNamedOnceAndTheBookGoesOn) {
    auto o = ownResources();  // empty: nothing to load
    startBook(o);
    // Missing files are reported at the start, before anything is drawn for a screenshot.
    EXPECT_EQ(linesNaming(picturePath(o)), 1);
    EXPECT_EQ(linesNaming(musicPath(o)), 1);
    EXPECT_EQ(state().childrens_backg, 0u);
    // With no stream there is no length to raise the setting from, so it stays at 0.
    EXPECT_EQ(splash()->pageSettings.kAutoPlay, 0);
    // An object of the right size stands in.
    auto picture = splash()->view()->find("p1_veltra_bg");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 2048);
    EXPECT_EQ(picture->height(), 1536);
    EXPECT_TRUE(driver->screenshot(folder.sub("splash.png")));
    driver->wait(2700);
    EXPECT_EQ(currentScene(), "page_2");
    // The play icon with no stream plays nothing, and the icons still swap.
    ASSERT_TRUE(driver->tapObject("p1_music"));
    // The icons change over time, so their final alpha is read only after this wait.
    driver->wait(600);
    EXPECT_TRUE(engine->audio().playingChannels().empty());
    EXPECT_EQ(driver->find("p1_music")->alpha(), 0);
    EXPECT_EQ(driver->find("p1_nomusic")->alpha(), 1);
}

TEST_F(Splash, UnreadablePictureAndMusicAreNamedAndNothingCrashes) {
    auto o = ownResources();
    std::ofstream(picturePath(o)) << "not a picture";
    // A broken WAV. (A file of no known kind at all makes SDL_mixer leak its reader.)
    std::ofstream(musicPath(o), std::ios::binary) << std::string("RIFF\x10\0\0\0WAVEjunk", 16);
    startBook(o);
    EXPECT_EQ(linesNaming(musicPath(o)), 1);
    EXPECT_EQ(state().childrens_backg, 0u);
    EXPECT_TRUE(driver->screenshot(folder.sub("splash.png")));
    // Counted after the screenshot, which has to draw the picture, so a second report while
    // drawing would be noticed.
    EXPECT_EQ(linesNaming(picturePath(o)), 1);
    driver->wait(2700);
    EXPECT_EQ(currentScene(), "page_2");
}

TEST_F(Splash, TheScreenShowsTheSplashPicture) {
    startBook();
    const std::string shot = folder.sub("splash.png");
    ASSERT_TRUE(driver->screenshot(shot));
    SDL_Surface* screen = IMG_Load(shot.c_str());
    SDL_Surface* picture = IMG_Load((std::string(BOOK_SOURCE_DIR) + "/images/p1_p1_veltra_bg.png").c_str());
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(screen->w, 2048);
    EXPECT_EQ(screen->h, 1536);
    // Both surfaces are brought to the same layout of four bytes a pixel, so that equal offsets
    // mean equal channels, whatever format each file was loaded in.
    auto rgba = [](SDL_Surface* s) { return SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0); };
    SDL_Surface* a = rgba(screen);
    SDL_Surface* b = rgba(picture);
    int far = 0;
    // Samples a grid of 16 rows and 20 columns, 320 points over the whole screen, instead of each
    // of its three million pixels.
    for (int y = 50; y < 1536; y += 97)
        for (int x = 30; x < 2048; x += 101) {
            // Rows are stepped by pitch and not by width * 4, because a surface may pad its rows.
            const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch + x * 4;
            const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch + x * 4;
            // Compares red, green and blue and leaves alpha out. A difference of up to 8 in a
            // channel is let pass.
            for (int c = 0; c < 3; ++c) far += std::abs(pa[c] - pb[c]) > 8;
        }
    EXPECT_EQ(far, 0);  // no banner, no alert: the picture alone, 1:1
    // The conversions are new surfaces, so four have to be freed and not two.
    for (SDL_Surface* s : {screen, picture, a, b}) SDL_FreeSurface(s);
}

}  // namespace
