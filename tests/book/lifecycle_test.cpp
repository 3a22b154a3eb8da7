// The page lifecycle, on stand-in pages for all 31 numbers.
#include <filesystem>
#include <fstream>
#include <string>

#include "app/main.h"
#include "tests/book/book_fixture.h"
#include "tests/book/test_pages.h"

namespace {

using test_pages::StandInPage;

class Lifecycle : public BookFixture {
protected:
    void SetUp() override {
        startEngine(options());
        journal = test_pages::registerStandIns(*engine, state(), 1, 31);
        ASSERT_TRUE(book::runMain(*engine, state()));  // start-up, then the stand-in "page_1"
        ASSERT_EQ(currentScene(), "page_1");
    }
    StandInPage* page(int n) { return dynamic_cast<StandInPage*>(engine->scenes().getScene(book::pageSceneName(n))); }
    // Goes to page n as the pages do (a cached view removed first) and waits for it to show.
    void enter(int n, engine::Effect effect = engine::Effect::None) {
        // The change is asked of the page now showing, so its own leaving steps run as well.
        // Without an effect 1 ms is enough to finish; with one, 600 ms outlasts it. The ASSERT
        // macros need a function returning void, so a failed check ends this helper and not the
        // test that called it.
        auto* from = dynamic_cast<StandInPage*>(engine->scenes().currentScene());
        ASSERT_NE(from, nullptr);
        from->enterPage(book::pageSceneName(n), effect);
        driver->wait(effect == engine::Effect::None ? 1 : 600);
        ASSERT_EQ(currentScene(), book::pageSceneName(n));
        ASSERT_FALSE(engine->scenes().isChanging());
    }
    // Read in binary so that the newline is compared exactly as written. A file that cannot be
    // opened gives an empty string.
    std::string bookmark() const {
        std::ifstream in(folder.sub("documents") + "/book.txt", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::shared_ptr<test_pages::Journal> journal;
};

TEST_F(Lifecycle, AChangeOfPageRunsTheStepsInTheExpectedOrder) {
    // Page_5 stores its own preload timer under the same key, so the id has to be saved now to
    // tell the two timers apart later.
    const auto splashPreload = state().timerStash.at("timer_pl");
    ASSERT_TRUE(engine->timerPending(splashPreload));
    journal->events.clear();
    enter(5, engine::Effect::CrossFade);
    // The entering page is built before the leaving one clears its strokes and hides, and its own
    // show comes last.
    EXPECT_EQ(journal->events,
              (std::vector<std::string>{"page_5.create", "page_1.clearStrokes", "page_1.ownHide", "page_5.ownShow"}));
    // The leaving page's timers were cancelled before the entering page started its own.
    EXPECT_FALSE(engine->timerPending(splashPreload));
    EXPECT_EQ(state().timerStash.keys(), std::vector<std::string>{"timer_pl"});
    EXPECT_NE(state().timerStash.at("timer_pl"), splashPreload);
    // The value is optional: it stays empty until a page is left, and the hide then sets it to 0.
    EXPECT_EQ(state().reloadCanvas, 0);
    // The page before was removed once this one had shown, its scene object kept.
    ASSERT_NE(page(1), nullptr);
    EXPECT_EQ(page(1)->view(), nullptr);
}

TEST_F(Lifecycle, ShowWillAndHideDidChangeNothing) {
    auto* shown = page(1);
    // The banner is put up by hand, because a hide caused by either call could not be noticed if
    // it were down already.
    engine->ads().show(0, 0);
    const auto keys = state().timerStash.keys();
    shown->show(engine::Phase::Will);
    shown->hide(engine::Phase::Did);
    EXPECT_EQ(state().timerStash.keys(), keys);
    EXPECT_TRUE(engine->ads().showing());
    EXPECT_FALSE(state().reloadCanvas.has_value());
    EXPECT_EQ(journal->count("page_1.ownShow"), 1);
    EXPECT_EQ(journal->count("page_1.ownHide"), 0);
}

TEST_F(Lifecycle, EveryPageButTheMenuHidesTheBannerWhenItHasShown) {
    engine->ads().show(0, 0);
    page(1)->enterPage("page_7", engine::Effect::CrossFade);
    // 100 ms falls inside the cross-fade and 600 ms after its end, so the two checks sit on either
    // side of the page's show.
    driver->wait(100);
    EXPECT_TRUE(engine->ads().showing());  // no hide touches it
    driver->wait(500);
    EXPECT_FALSE(engine->ads().showing());
}

TEST_F(Lifecycle, BookmarkHoldsThePageNumberANewlineAndOne) {
    state().kBookmark = 1;
    enter(8);
    EXPECT_EQ(bookmark(), "8\n1");
    // The second entry must replace the file's content: appending would give "8\n112\n1".
    enter(12);
    EXPECT_EQ(bookmark(), "12\n1");
}

TEST_F(Lifecycle, WithTheBooksValuesNoBookmarkAndNoAutoAdvance) {
    enter(8);
    enter(9);
    // Long enough for a 2 second advance to have happened, had one been started by either page.
    driver->wait(3000);
    EXPECT_FALSE(std::filesystem::exists(folder.sub("documents") + "/book.txt"));
    EXPECT_FALSE(state().timerStash.contains("timer_AP"));
    EXPECT_EQ(currentScene(), "page_9");
}

TEST_F(Lifecycle, AnUnwritableBookmarkIsSkippedSilently) {
    // A directory with the file's name makes opening it for writing fail. The page's own show must
    // still run afterwards, and nothing may be added to the console.
    std::filesystem::create_directory(folder.sub("documents") + "/book.txt");
    state().kBookmark = 1;
    const auto lines = engine->console().lines().size();
    enter(8);
    EXPECT_EQ(engine->console().lines().size(), lines);
    EXPECT_EQ(journal->count("page_8.ownShow"), 1);
}

TEST_F(Lifecycle, AutoAdvanceMovesOnAfterTheLargerDelay) {
    state().kAutoPlay = 2;
    engine->scenes().loadScene("page_6");  // a cached view, removed before the move
    enter(5);
    EXPECT_EQ(page(5)->pageSettings.kAutoPlay, 2);  // copied when its module loaded
    EXPECT_TRUE(state().timerStash.contains("timer_AP"));
    // The delay is in seconds, so 2 means 2000 ms: at 1950 ms nothing has moved, at 2050 ms the
    // change has begun. The current scene already names the entering page while the effect runs.
    driver->wait(1950);
    EXPECT_EQ(currentScene(), "page_5");
    EXPECT_FALSE(engine->scenes().isChanging());
    driver->wait(100);
    EXPECT_EQ(currentScene(), "page_6");
    ASSERT_TRUE(engine->scenes().isChanging());
    EXPECT_GT(page(6)->view()->x(), 0);  // sliding in from the right
    driver->wait(600);
    EXPECT_EQ(journal->count("page_6.create"), 2);  // the preload, and again at entry
}

TEST_F(Lifecycle, AutoAdvanceWaitsForThePagesOwnLargerDelay) {
    state().kAutoPlay = 1;
    // Loading first creates the scene object, so its setting can be changed before the visit.
    // Entering removes the cached view but keeps the object, and with it the 3. The larger of 1
    // and 3 counts: still here at 2500 ms, gone by 3100 ms.
    engine->scenes().loadScene("page_5");
    page(5)->pageSettings.kAutoPlay = 3;  // as the splash raises its own
    enter(5);
    driver->wait(2500);
    EXPECT_EQ(currentScene(), "page_5");
    driver->wait(600);
    EXPECT_EQ(currentScene(), "page_6");
}

TEST_F(Lifecycle, AutoAdvanceDoesNothingOnTheLastPage) {
    state().kAutoPlay = 2;
    enter(31);
    // The timer is started on the last page too; it is when it fires that it finds no page to go
    // to.
    EXPECT_TRUE(state().timerStash.contains("timer_AP"));
    EXPECT_FALSE(state().timerStash.contains("timer_pl"));  // page_31 preloads nothing
    driver->wait(6000);
    EXPECT_EQ(currentScene(), "page_31");
    EXPECT_FALSE(engine->scenes().isChanging());
}

TEST_F(Lifecycle, APageLeftBeforeItsTimerFiresDoesNotMoveOn) {
    state().kAutoPlay = 2;
    enter(5);
    driver->wait(1000);
    // Switched off so that page_20 starts no advance of its own. The 3000 ms then run well past
    // the moment at which page_5's timer, already 1000 ms old, would have fired.
    state().kAutoPlay = 0;
    enter(20);
    driver->wait(3000);
    EXPECT_EQ(currentScene(), "page_20");
    EXPECT_EQ(page(6), nullptr);
}

TEST_F(Lifecycle, BackwardsAutoAdvanceGoesToThePageBefore) {
    state().kAutoPlay = 2;
    state().kBidi = true;
    enter(5);
    driver->wait(2050);
    EXPECT_EQ(currentScene(), "page_4");
    ASSERT_TRUE(engine->scenes().isChanging());
    EXPECT_LT(page(4)->view()->x(), 0);  // sliding in from the left
}

TEST_F(Lifecycle, BackwardsOnTheFirstPageThereIsNoPageBefore) {
    state().kAutoPlay = 2;
    state().kBidi = true;
    // Page_1 first showed before auto-advance was switched on, so it has to be left and entered
    // again to start the timer.
    enter(3);
    enter(1);  // page_1 shown again, now with auto-advance on
    ASSERT_TRUE(state().timerStash.contains("timer_AP"));
    const auto lines = engine->console().lines();
    driver->wait(2500);
    EXPECT_EQ(currentScene(), "page_1");
    EXPECT_FALSE(engine->scenes().isChanging());
    EXPECT_EQ(engine->console().lines(), lines);  // no missing "page_0"
}

TEST_F(Lifecycle, PreloadBuildsTheNextPageAfter5000Ms) {
    enter(10);
    driver->wait(4950);
    // The checks at 4950 and 5050 ms enclose the preload. Until then page_11 has no scene object
    // at all, not merely no view.
    EXPECT_EQ(page(11), nullptr);
    driver->wait(100);
    ASSERT_NE(page(11), nullptr);
    EXPECT_NE(page(11)->view(), nullptr);
    EXPECT_EQ(journal->count("page_11.create"), 1);
    EXPECT_EQ(journal->count("page_11.ownShow"), 0);  // built, not shown
    EXPECT_EQ(currentScene(), "page_10");
    // Entered later, the preloaded view is removed and the page built again.
    enter(11, engine::Effect::CrossFade);
    EXPECT_EQ(journal->count("page_11.create"), 2);
}

TEST_F(Lifecycle, APageLeftEarlierPreloadsNothing) {
    enter(10);
    driver->wait(4000);
    enter(20);
    // This is 6000 ms after page_10 was entered, past its preload time, but only 2000 ms into
    // page_20, whose own preload is not due yet.
    driver->wait(2000);
    EXPECT_EQ(page(11), nullptr);
}

TEST_F(Lifecycle, CreateRecordsEveryImageAsAPageObject) {
    enter(9);
    const auto& objects = page(9)->pageObjects;
    ASSERT_EQ(objects.size(), 1u);
    const auto& record = objects.at("zrn_bg");
    EXPECT_EQ(record.name, "zrn_bg");
    EXPECT_EQ(record.oldAlpha, 1);
    EXPECT_EQ(record.oriX, 1024);
    EXPECT_EQ(record.oriY, 768);
    EXPECT_EQ(record.oriXs, 1);
    EXPECT_EQ(record.oriYs, 1);
    auto object = record.get();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(page(9)->view()->find("zrn_bg"), object);
    EXPECT_EQ(object->alpha(), 1);
    // A later visit's create replaces the entries of the earlier view.
    enter(10);
    enter(9);
    EXPECT_EQ(page(9)->pageObjects.size(), 1u);
    // Looked up again instead of using the earlier reference, since the second create has replaced
    // the entry.
    EXPECT_NE(page(9)->pageObjects.at("zrn_bg").get(), object);
}

TEST_F(Lifecycle, ATimerThatEscapedCancelAllTimersNeverRunsOnAGoneSceneObject) {
    int fired = 0;
    page(1)->startTimer("timer_843", 500, [&] { ++fired; });
    // The stash holds one id for a key, so this call overwrites the first id and cancelAllTimers
    // can reach the second timer alone. The first still comes due at 500 ms, after its scene
    // object is gone, and must not run its callback.
    page(1)->startTimer("timer_843", 500, [&] { ++fired; });  // the first is out of reach now
    page(1)->enterPage("page_6", engine::Effect::None);
    engine->scenes().removeScene("page_1", /*keepObject=*/false);
    driver->wait(1000);
    EXPECT_EQ(fired, 0);
}

TEST_F(Lifecycle, ATimerThatEscapedCancelAllTimersDoesNothingOnceItsPageHidButItsNextVisitsTimersRun) {
    int escaped = 0, nextVisit = 0;
    page(1)->startTimer("timer_843", 500, [&] { ++escaped; });
    page(1)->startTimer("timer_843", 500, [&] { ++escaped; });  // the first is out of reach now
    enter(6);
    ASSERT_NE(page(1), nullptr) << "the scene object stays";
    enter(1);
    // Both visits take about 1 ms to enter, so the escaped timer comes due while page_1 is showing
    // again. Checking that the page exists or is current would let it run; it has to be tied to
    // the visit that started it, while this visit's timer runs at 200 ms.
    page(1)->startTimer("timer_843", 200, [&] { ++nextVisit; });
    driver->wait(1000);
    EXPECT_EQ(escaped, 0);
    EXPECT_EQ(nextVisit, 1);
}

}  // namespace
