// The letter menu, its layout and its actions.
#include <set>
#include <string>
#include <vector>

#include "app/main.h"
#include "core/config.h"
#include "core/settings.h"
#include "pages/menu_page.h"
#include "pages/register_pages.h"
#include "tests/book/book_fixture.h"
#include "tests/book/test_pages.h"

namespace {

using book::MenuPage;

// One object as it should stand in the menu. x and y are its centre in design units, so "Bguni",
// 3040 wide at x 1084, reaches from -436 to 2604 and overlaps both sides of the 2048 wide space.
struct Expected {
    std::string name, file;
    double x, y, width, height;
};

// The menu's table, bottom to top, written out in full.
const std::vector<Expected>& expectedStack() {
    // Built once, at the first call. The position in the vector is the expected position in the
    // view, so inserting or moving an entry changes the stacking that the layout test demands.
    static const std::vector<Expected> stack = [] {
        std::vector<Expected> s{{"Bguni", "p2_bguni.png", 1084, 891, 3040, 2364}};
        // Entry k - 1 belongs to button k, four to a row and the rightmost first. Button 11 has
        // index 10, which gives x 968 and y 734.
        const double xs[28] = {1416, 1198, 968,  760,  1416, 1198, 968,  760,  1416, 1198, 968,  760,  1416, 1198,
                               968,  760,  1412, 1194, 964,  756,  1412, 1194, 964,  756,  1412, 1194, 964,  756};
        const double ys[28] = {341, 341, 341,  341,  561,  561,  561,  561,  734,  734,  734,  734,  897,  897,
                               897, 897, 1082, 1082, 1082, 1082, 1250, 1250, 1250, 1250, 1451, 1451, 1451, 1451};
        const double ws[28] = {164, 164, 169, 169, 164, 164, 169, 169, 164, 164, 169, 169, 164, 164,
                               169, 169, 164, 164, 164, 164, 164, 164, 164, 164, 164, 164, 164, 164};
        const double hs[28] = {144, 144, 144, 144, 144, 144, 144, 144, 144, 144, 144, 144, 147, 147,
                               147, 147, 142, 142, 142, 142, 142, 142, 142, 142, 147, 147, 147, 147};
        for (int k = 1; k <= 28; ++k) {
            const std::string name = (k <= 4 ? "bnt" : "btn") + std::to_string(k);
            s.push_back({name, "p2_" + name + ".png", xs[k - 1], ys[k - 1], ws[k - 1], hs[k - 1]});
        }
        // These eight lie above the background and the 28 buttons, which makes 37 in all.
        // "p1_nomusic" has to come before "p1_music", as both stand at the same place and the
        // later one is on top.
        s.push_back({"Layer_1", "p2_layer_1.png", 1084, 898, 872, 1280});
        s.push_back({"title", "p2_title.png", 1908, 505, 280, 332});
        s.push_back({"Mardel", "p2_mardel.png", 1908, 928, 280, 364});
        s.push_back({"Kastel", "p2_kastel.png", 1908, 1349, 280, 344});
        s.push_back({"otherapps", "p2_otherapps.png", 1908, 286, 241, 58});
        s.push_back({"p1_nomusic", "p2_p1_nomusic.png", 197, 1285, 150, 150});
        s.push_back({"p1_music", "p2_p1_music.png", 197, 1285, 150, 150});
        s.push_back({"zrn_info", "zrn_info.png", 197, 1069, 150, 150});
        return s;
    }();
    return stack;
}

// The letter buttons' keys, button 1 first.
const std::vector<std::string> kKeys = {
    "newTimer_626", "newTimer_628", "newTimer_629", "newTimer_631", "newTimer_632", "newTimer_666", "newTimer_634",
    "newTimer_635", "newTimer_637", "newTimer_638", "newTimer_640", "newTimer_641", "newTimer_642", "newTimer_644",
    "newTimer_646", "newTimer_647", "newTimer_649", "newTimer_650", "newTimer_667", "newTimer_652", "newTimer_653",
    "newTimer_655", "newTimer_656", "newTimer_658", "newTimer_659", "newTimer_661", "newTimer_663", "newTimer_664"};

class Menu : public BookFixture {
protected:
    // The book up to its menu, with stand-ins for the pages the menu opens.
    void reachMenu(bool standIns = true) {
        startBook();
        // Registration starts at 3 so that pages 1 and 2 stay the real ones, and it comes before
        // the wait so that the menu finds its pages. The menu has shown after about 2530 ms, which
        // leaves some 170 ms to spare at 2700.
        if (standIns) journal = test_pages::registerStandIns(*engine, state(), 3, 31);
        driver->wait(2700);
        ASSERT_EQ(currentScene(), "page_2");
        ASSERT_FALSE(engine->scenes().isChanging());
    }
    // Found by scene name, so it also works while another page is showing, as long as the menu's
    // scene object exists.
    MenuPage* menu() { return dynamic_cast<MenuPage*>(engine->scenes().getScene("page_2")); }
    // Gives null for a name that is not on show, which the button name test relies on. alpha()
    // below uses the result unchecked, so its name must exist.
    engine::ObjectPtr object(const std::string& name) { return driver->find(name); }
    double alpha(const std::string& name) { return object(name)->alpha(); }
    // Back to the menu from a stand-in page, as a letter page's close does.
    void backToMenu() {
        auto* page = dynamic_cast<test_pages::StandInPage*>(engine->scenes().currentScene());
        ASSERT_NE(page, nullptr);
        page->enterPage("page_2", engine::Effect::CrossFade);
        driver->wait(600);
        ASSERT_EQ(currentScene(), "page_2");
        ASSERT_FALSE(engine->scenes().isChanging());
    }
    std::shared_ptr<test_pages::Journal> journal;
};

// ---- layout

TEST_F(Menu, Places37ObjectsInTheirStackAndPlaces) {
    reachMenu();
    const auto& children = menu()->view()->children();
    const auto& expected = expectedStack();
    ASSERT_EQ(children.size(), 37u);
    ASSERT_EQ(expected.size(), 37u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        const auto& o = children[i];
        EXPECT_EQ(o->name(), expected[i].name);
        // An ASSERT and not an EXPECT, because the cast on the next line is valid only for an
        // image.
        ASSERT_EQ(o->kind(), engine::DisplayObject::Kind::Image);
        // Only the end of the path is compared, so the test does not depend on the folder the book
        // is read from.
        EXPECT_TRUE(static_cast<engine::Image&>(*o).path().ends_with("/images/" + expected[i].file));
        EXPECT_EQ(o->x(), expected[i].x);
        EXPECT_EQ(o->y(), expected[i].y);
        EXPECT_EQ(o->width(), expected[i].width);
        EXPECT_EQ(o->height(), expected[i].height);
        EXPECT_EQ(o->xScale(), 1);
        const auto& record = menu()->pageObjects.at(expected[i].name);
        EXPECT_EQ(record.get(), o);
        EXPECT_EQ(record.oldAlpha, 1);
        EXPECT_EQ(record.oriX, expected[i].x);
        EXPECT_EQ(record.oriY, expected[i].y);
    }
    EXPECT_EQ(menu()->pageObjects.size(), 37u);
    EXPECT_EQ(menu()->pageNumber, 2);
    // The state the driver writes shows them too.
    EXPECT_EQ(driver->state()["objects"].size(), 37u);
}

TEST_F(Menu, CreateHidesNothing) {
    startBook();
    // The menu shows at about 2530 ms, so at 2100 its create has run and its show has not. Hiding
    // the stop icon and attaching the tap handlers belong to the show: here every object is still
    // opaque and has no handler.
    driver->wait(2100);  // the menu is built and entering; its show "did" has not come
    ASSERT_TRUE(engine->scenes().isChanging());
    auto view = engine->scenes().getScene("page_2")->view();
    for (const auto& o : view->children()) EXPECT_EQ(o->alpha(), 1) << o->name();
    for (const auto& o : view->children()) EXPECT_FALSE(o->onTap) << o->name();
}

TEST_F(Menu, GridRunsFromTheTopRightRightToLeft) {
    for (int k = 1; k <= 28; ++k) {
        const auto p = MenuPage::buttonPlacement(k);
        // Row and column count from 0. Button 17 gives row 4, column 0, so its x must be that of
        // button 1 less 4: 1416 - 4 = 1412.
        const int row = (k - 1) / 4, column = (k - 1) % 4;
        if (column > 0) {
            EXPECT_LT(p.x, MenuPage::buttonPlacement(k - 1).x) << k;  // right to left
        }
        if (row > 0) {
            EXPECT_GT(p.y, MenuPage::buttonPlacement(k - 4).y) << k;  // top to bottom
        }
        if (row >= 4) {
            EXPECT_EQ(p.x, MenuPage::buttonPlacement(column + 1).x - 4) << k;  // 4 units further left
        }
    }
    EXPECT_EQ(MenuPage::buttonName(4), "bnt4");
    EXPECT_EQ(MenuPage::buttonName(5), "btn5");
}

TEST_F(Menu, ButtonNamesBeginWithBntThenBtn) {
    reachMenu();
    for (int k = 1; k <= 28; ++k) {
        // Each name is looked up in both spellings and must exist in exactly one. For k = 4 "bnt4"
        // is found and "btn4" is not; for k = 5 it is the reverse.
        EXPECT_EQ(object("btn" + std::to_string(k)) != nullptr, k >= 5) << k;
        EXPECT_EQ(object("bnt" + std::to_string(k)) != nullptr, k <= 4) << k;
    }
}

TEST_F(Menu, MusicIconsShareOnePlaceThePlayIconOnTop) {
    reachMenu();
    const auto& view = *menu()->view();
    // The stop icon sits directly below the play icon, with nothing between them. Which of the two
    // answers a tap at their shared place therefore depends on which one is hidden.
    EXPECT_EQ(view.indexOf(object("p1_music").get()), view.indexOf(object("p1_nomusic").get()) + 1);
    EXPECT_EQ(view.indexOf(object("zrn_info").get()), 36);
    EXPECT_EQ(view.indexOf(object("Bguni").get()), 0);
}

TEST_F(Menu, Layer1CoversEveryButtonAndTakesNoTaps) {
    reachMenu();
    const auto layer = object("Layer_1")->contentBounds();
    for (int k = 1; k <= 28; ++k) {
        const auto b = object(MenuPage::buttonName(k))->contentBounds();
        // Two opposite corners are enough, as both bounds are upright rectangles. Layer_1 spans x
        // 648 to 1520 and y 258 to 1538; button 20, the one furthest left, begins at 756 - 82 =
        // 674.
        EXPECT_TRUE(layer.contains(b.xMin, b.yMin) && layer.contains(b.xMax, b.yMax)) << k;
        EXPECT_TRUE(object(MenuPage::buttonName(k))->onTap) << k;
    }
    EXPECT_FALSE(object("Layer_1")->onTap);
    EXPECT_FALSE(object("Bguni")->onTap);
    int tappable = 0;
    for (const auto& o : menu()->view()->children()) tappable += bool(o->onTap);
    // The 37 objects less Layer_1 and Bguni: 28 buttons, the five objects that open links and the
    // two music icons.
    EXPECT_EQ(tappable, 35);
}

TEST_F(Menu, EnteringAgainBuildsEverythingAnew) {
    reachMenu();
    // Serials are collected instead of addresses, because a new object may be given the address of
    // one already freed.
    std::set<unsigned long long> first;
    for (const auto& o : menu()->view()->children()) first.insert(o->serial());
    // Held weakly, so that the test itself does not keep the old button alive.
    const std::weak_ptr<engine::DisplayObject> oldButton = object("btn7");
    ASSERT_TRUE(driver->tapObject("btn7"));
    driver->wait(600);
    ASSERT_EQ(currentScene(), "page_10");
    backToMenu();
    EXPECT_TRUE(oldButton.expired());  // nothing of the earlier visit survives
    ASSERT_EQ(menu()->view()->numChildren(), 37);
    for (const auto& o : menu()->view()->children()) EXPECT_EQ(first.count(o->serial()), 0u) << o->name();
    EXPECT_EQ(menu()->pageObjects.size(), 37u);
}

// ---- actions

TEST_F(Menu, ShowsTheBannerAtTheTopAndHidesTheStopIcon) {
    reachMenu();
    EXPECT_TRUE(engine->ads().showing());
    EXPECT_EQ(engine->ads().x(), 0);  // (2048 - 2048) / 2: the screen shows the whole design space
    EXPECT_EQ(engine->ads().y(), 0);
    EXPECT_EQ(alpha("p1_nomusic"), 0);
    EXPECT_EQ(alpha("p1_music"), 1);
    // The menu's show leaves two timers and one transition behind. The music and link tests
    // measure what a tap adds against this starting state.
    EXPECT_EQ(state().timerStash.keys(), (std::vector<std::string>{"timer_hide", "timer_pl"}));
    EXPECT_EQ(state().trans.keys(), std::vector<std::string>{"newTransition_459"});
}

TEST_F(Menu, BannerStaysUpUntilTheNextPageHasShown) {
    reachMenu();
    ASSERT_TRUE(driver->tapObject("bnt1"));
    // The page opened is page_4, and its show takes the banner down at the end of the fade. The
    // menu's hide, which comes earlier, must leave it up.
    driver->wait(100);  // the cross-fade runs: the menu's hide has come
    ASSERT_TRUE(engine->scenes().isChanging());
    EXPECT_TRUE(engine->ads().showing());
    driver->wait(500);
    EXPECT_FALSE(engine->ads().showing());
    backToMenu();
    EXPECT_TRUE(engine->ads().showing());
    EXPECT_EQ(engine->ads().y(), 0);
}

TEST_F(Menu, EveryButtonOpensItsPageWithItsKey) {
    reachMenu();
    std::set<std::string> keys(kKeys.begin(), kKeys.end());
    // A set drops duplicates, so a size of 28 proves that no two buttons share a key. With a
    // shared key, one button's timer would take the other's place in the stash.
    EXPECT_EQ(keys.size(), 28u);
    for (int k = 1; k <= 28; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(MenuPage::buttonTimerKey(k), kKeys[k - 1]);
        ASSERT_TRUE(driver->tapObject(MenuPage::buttonName(k)));
        // The tap started a 0 ms timer under the button's key; the menu has not left yet.
        EXPECT_TRUE(state().timerStash.contains(kKeys[k - 1]));
        EXPECT_EQ(currentScene(), "page_2");
        EXPECT_FALSE(engine->scenes().isChanging());
        // Enough for the 0 ms timer to fire, but far too short for the cross-fade to end. Button k
        // leads to page k + 3: button 1 to page_4, button 28 to page_31.
        driver->wait(20);
        EXPECT_EQ(currentScene(), "page_" + std::to_string(k + 3));
        EXPECT_TRUE(engine->scenes().isChanging());  // a cross-fade
        driver->wait(600);
        EXPECT_EQ(journal->count("page_" + std::to_string(k + 3) + ".ownShow"), 1);
        backToMenu();
    }
    // No other page was opened.
    EXPECT_EQ(journal->count("page_3.ownShow"), 0);
}

TEST_F(Menu, ALetterPageIsBuiltAfreshWhenItWasCached) {
    reachMenu();
    // This leaves a finished view in the cache. The tap has to remove it before the change, or the
    // count would stay at 1 and the old view would be shown.
    engine->scenes().loadScene("page_10");
    ASSERT_EQ(journal->count("page_10.create"), 1);
    ASSERT_TRUE(driver->tapObject("btn7"));
    driver->wait(600);
    EXPECT_EQ(currentScene(), "page_10");
    EXPECT_EQ(journal->count("page_10.create"), 2);
}

TEST_F(Menu, ATapThroughLayer1ReachesTheButtonButNotTheGaps) {
    reachMenu();
    // The centre of button 11 lies inside Layer_1.
    driver->tap(968, 734);
    EXPECT_TRUE(state().timerStash.contains("newTimer_640"));
    // The tap's 0 ms timer is still pending, and without this the next wait would open page_14.
    // The keys are read afterwards, so they are the baseline for the two taps that follow.
    state().cancelAllTimers(*engine);  // stay on the menu
    const auto keys = state().timerStash.keys();
    // Row 1 ends at y 413 and row 2 begins at 489; button 3 ends at x 1052.5 and button 2 begins
    // at 1116. The point (1084, 451) misses all the buttons around it.
    driver->tap(1084, 451);  // on Layer_1, between rows 1 and 2 and columns 2 and 3
    driver->tap(500, 200);   // on Bguni alone
    driver->wait(50);
    EXPECT_EQ(state().timerStash.keys(), keys);
    EXPECT_EQ(currentScene(), "page_2");
    EXPECT_TRUE(engine->system().openedUrls().empty());
    EXPECT_TRUE(engine->audio().playingChannels().empty());
}

TEST_F(Menu, TapsDuringTheEnterEffectDoNothing) {
    startBook();
    journal = test_pages::registerStandIns(*engine, state(), 3, 31);
    driver->wait(2200);
    ASSERT_TRUE(engine->scenes().isChanging());
    driver->tap(1416, 341);  // button 1
    driver->tap(197, 1285);  // play
    // The wait carries the menu past the end of its entrance, which shows that the taps were
    // dropped and not kept for later.
    driver->wait(600);
    EXPECT_FALSE(state().timerStash.contains("newTimer_626"));
    EXPECT_EQ(currentScene(), "page_2");
    EXPECT_TRUE(engine->audio().playingChannels().empty());
}

TEST_F(Menu, PlayStopAndPlayAgainFromTheStart) {
    reachMenu();
    // The handle of the loaded tune. It is compared again after stop and replay, because stopping
    // must leave the sound loaded for the next play.
    const auto music = state().childrens_backg;
    ASSERT_NE(music, 0u);
    driver->tap(197, 1285);                   // the play icon
    EXPECT_EQ(alpha("p1_music"), 0);          // hidden at once
    EXPECT_EQ(engine->audio().volume(1), 1);  // 10: the loudest the mixer allows
    EXPECT_EQ(engine->audio().soundOn(1), music);
    EXPECT_EQ(state().trans.keys(), (std::vector<std::string>{"newTransition_459", "newTransition_622"}));
    // Halfway through the fade alpha should be near 0.5; the wide limits leave room for frame
    // steps and for easing.
    driver->wait(250);
    EXPECT_GT(alpha("p1_nomusic"), 0.2);
    EXPECT_LT(alpha("p1_nomusic"), 0.8);  // fading in over 500 ms
    driver->wait(300);
    EXPECT_EQ(alpha("p1_nomusic"), 1);
    // Longer than the whole tune, so a sound played just once would have ended by now.
    driver->wait(engine->audio().durationMs(music) + 1000);
    EXPECT_TRUE(engine->audio().isPlaying(1));  // looping without end

    driver->tap(197, 1285);  // the same place: now the stop icon
    EXPECT_FALSE(engine->audio().isPlaying(1));
    EXPECT_EQ(alpha("p1_nomusic"), 0);
    // Finished transitions keep their keys: the fade under "newTransition_622" ended long ago and
    // is still listed. Stopping adds two more, one for each icon.
    EXPECT_EQ(state().trans.keys(), (std::vector<std::string>{"newTransition_459", "newTransition_622",
                                                              "newTransition_669", "newTransition_670"}));
    driver->wait(550);
    EXPECT_EQ(alpha("p1_music"), 1);

    driver->tap(197, 1285);  // play again
    EXPECT_TRUE(engine->audio().isPlaying(1));
    EXPECT_EQ(engine->audio().soundOn(1), music);
}

TEST_F(Menu, WhateverTheTimingATapOnTheMusicControlShowsTheOtherIcon) {
    // Frames to wait between the menu's show and the first tap. The show hides the stop icon
    // itself, so a tap this early comes close to that hide, and the icons must still end up the
    // right way round.
    for (int frames : {0, 1, 2, 10}) {
        SCOPED_TRACE(frames);
        startBook();
        // Frame by frame up to the one in which the menu shows.
        while (currentScene() != "page_2" || engine->scenes().isChanging()) driver->wait(engine::Engine::kFrameMs);
        driver->wait(frames * engine::Engine::kFrameMs);
        driver->tap(197, 1285);  // the play icon
        EXPECT_TRUE(engine->audio().isPlaying(1));
        driver->wait(600);
        EXPECT_EQ(alpha("p1_nomusic"), 1);
        EXPECT_EQ(alpha("p1_music"), 0);
        driver->tap(197, 1285);  // the stop icon
        EXPECT_FALSE(engine->audio().isPlaying(1));
        driver->wait(600);
        EXPECT_EQ(alpha("p1_music"), 1);
        EXPECT_EQ(alpha("p1_nomusic"), 0);
        // Ends this engine, so that the next pass starts the book from the beginning with silent
        // channels and new icons.
        engine.reset();
    }
}

TEST_F(Menu, TheTunePlaysOnOverOtherPagesAndTheMenuShowsPlayOnReturn) {
    reachMenu();
    driver->tap(197, 1285);
    driver->wait(600);
    ASSERT_TRUE(engine->audio().isPlaying(1));
    ASSERT_TRUE(driver->tapObject("btn5"));
    driver->wait(100);  // the menu's hide touches neither channel 1 nor the banner
    EXPECT_TRUE(engine->audio().isPlaying(1));
    driver->wait(3000);
    EXPECT_TRUE(engine->audio().isPlaying(1));
    backToMenu();
    EXPECT_TRUE(engine->audio().isPlaying(1));
    // The icons belong to the visit and are built anew, while the tune belongs to the engine. The
    // menu does not look at the channel when it shows, so the two can disagree until the next tap.
    EXPECT_EQ(alpha("p1_music"), 1);  // the play icon, though the tune plays
    EXPECT_EQ(alpha("p1_nomusic"), 0);
    driver->tap(197, 1285);  // swaps the icons and plays once more
    EXPECT_TRUE(engine->audio().isPlaying(1));
    EXPECT_EQ(alpha("p1_music"), 0);
    driver->wait(600);
    driver->tap(197, 1285);  // now the stop icon
    EXPECT_FALSE(engine->audio().isPlaying(1));
    // The tune was started a second time while still playing, so this makes sure no second copy
    // went on in another channel.
    EXPECT_TRUE(engine->audio().playingChannels().empty());
}

TEST_F(Menu, LinksOpenOutsideAndChangeNothingInTheMenu) {
    reachMenu();
    const std::vector<std::pair<std::string, std::string_view>> links = {{"title", book::settings::kSabrikLink},
                                                                         {"Mardel", book::settings::kMardelLink},
                                                                         {"Kastel", book::settings::kKastelLink},
                                                                         {"otherapps", book::settings::kDeveloperLink},
                                                                         {"zrn_info", book::settings::kWebSiteLink}};
    // Taken before the first tap, so one comparison at the end covers all five links. The
    // addresses must also have been opened in the order of the taps.
    const auto before = driver->state();
    std::vector<std::string> opened;
    for (const auto& [name, address] : links) {
        ASSERT_TRUE(driver->tapObject(name)) << name;
        opened.emplace_back(address);
    }
    EXPECT_EQ(engine->system().openedUrls(), opened);
    driver->wait(50);
    const auto after = driver->state();
    EXPECT_EQ(after["scene"], "page_2");
    EXPECT_EQ(after["objects"], before["objects"]);
    EXPECT_EQ(after["timerStash"], before["timerStash"]);
    EXPECT_EQ(after["trans"], before["trans"]);
    // Both schemes lead out of the app, so a relative path or an empty setting would fail here.
    for (const auto& url : opened) EXPECT_TRUE(url.starts_with("http://") || url.starts_with("https://"));
}

TEST_F(Menu, PreloadsThePageWithoutALetterAfter5000MsUnbroken) {
    reachMenu();
    // The timer counts from the menu's show, so the preload is due at about 2530 + 5000 = 7530 ms.
    // This wait ends at 7500 ms, just before it, and the next at 7800.
    driver->wait(4800);  // the menu showed about 2530 ms in
    EXPECT_EQ(journal->count("page_3.create"), 0);
    driver->wait(300);
    EXPECT_EQ(journal->count("page_3.create"), 1);
    EXPECT_EQ(journal->count("page_3.ownShow"), 0);
    EXPECT_EQ(currentScene(), "page_2");
}

TEST_F(Menu, AMenuLeftEarlierPreloadsNothing) {
    reachMenu();
    driver->wait(3000);
    // About 3170 ms after the menu's show, so the preload is still pending when the menu is left.
    // The later wait runs past its due time, and page_31 preloads nothing that could blur the
    // count.
    ASSERT_TRUE(driver->tapObject("btn28"));
    driver->wait(600);
    ASSERT_EQ(currentScene(), "page_31");
    driver->wait(6000);
    EXPECT_EQ(journal->count("page_3.create"), 0);
}

// Until the letter pages exist: a scene that is not there.
TEST_F(Menu, AMissingLetterPageIsReportedAndTheMenuStaysUsable) {
    startEngine(options());
    state().config = book::evaluateConfig(engine->device());
    book::registerFramePages(*engine, state());  // splash and menu only
    ASSERT_TRUE(book::runMain(*engine, state()));
    driver->wait(2700);
    ASSERT_EQ(currentScene(), "page_2");
    ASSERT_TRUE(driver->tapObject("btn7"));
    driver->wait(50);
    // The failed change must end before it starts: it is reported on the console, the menu stays
    // current and no effect is left running. A change left half done would block later taps.
    EXPECT_TRUE(engine->console().contains("scene not found: page_10"));
    EXPECT_EQ(currentScene(), "page_2");
    EXPECT_FALSE(engine->scenes().isChanging());
    // Still usable.
    ASSERT_TRUE(driver->tapObject("p1_music"));
    EXPECT_TRUE(engine->audio().isPlaying(1));
    ASSERT_TRUE(driver->tapObject("bnt1"));
    driver->wait(50);
    EXPECT_TRUE(engine->console().contains("scene not found: page_4"));
    driver->wait(5000);  // the preload of the missing "page_3" is a no-op
    EXPECT_EQ(currentScene(), "page_2");
    EXPECT_EQ(engine->scenes().getScene("page_3"), nullptr);
    // The back key still works after two failed changes, and opens exactly one alert.
    driver->pressKey("back");
    EXPECT_EQ(engine->alerts().open().size(), 1u);
}

}  // namespace
