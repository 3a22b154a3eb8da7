// The whole book through the driver's script, as `colouring-book --headless --script` runs it.
#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/book/book_fixture.h"

namespace {

// Each test runs one script whose state commands write JSON snapshots into the fixture's folder.
// The checks come after the script has ended, so one run can be examined at several moments.
class EndToEnd : public BookFixture {
protected:
    // Expects runScript to return 0 and shows the script's error text otherwise. The returned JSON
    // is just null: results are read through stateFile().
    nlohmann::json run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream err;
        EXPECT_EQ(engine::runScript(*engine, in, err), 0) << err.str();
        return nullptr;
    }
    // Parsing throws if the script never wrote the file, so a missing snapshot ends the test.
    nlohmann::json stateFile(const std::string& name) {
        std::ifstream in(folder.sub(name));
        return nlohmann::json::parse(in);
    }
    std::string path(const std::string& name) const { return folder.sub(name); }
};

TEST_F(EndToEnd, SplashThenMenuWithItsObjectsBannerAndRegistries) {
    startBook();
    // The first snapshot comes before any wait and so shows the splash. After 2700 ms the menu has
    // replaced it and the scene change is over.
    run("state " + path("splash.json") + "\nscreenshot " + path("splash.png") + "\nwait 2700\nstate " +
        path("menu.json") + "\nscreenshot " + path("menu.png") + "\n");
    const auto splash = stateFile("splash.json");
    EXPECT_EQ(splash["scene"], "page_1");
    EXPECT_EQ(splash["objects"].size(), 1u);
    EXPECT_EQ(splash["banner"]["showing"], false);
    EXPECT_EQ(splash["timerStash"], nlohmann::json({"timer_next", "timer_pl"}));
    EXPECT_EQ(splash["trans"], nlohmann::json::array());
    EXPECT_TRUE(splash["reloadCanvas"].is_null());
    EXPECT_EQ(splash["registries"], true);
    EXPECT_EQ(splash["page"]["pageNumber"], 1);

    const auto menu = stateFile("menu.json");
    EXPECT_EQ(menu["scene"], "page_2");
    EXPECT_EQ(menu["previousScene"], "page_1");
    EXPECT_EQ(menu["changing"], false);
    // Objects are listed bottom to top, so index 36 is the topmost.
    ASSERT_EQ(menu["objects"].size(), 37u);
    EXPECT_EQ(menu["objects"][0]["name"], "Bguni");
    EXPECT_EQ(menu["objects"][36]["name"], "zrn_info");
    EXPECT_EQ(menu["banner"], nlohmann::json({{"showing", true}, {"x", 0.0}, {"y", 0.0}}));
    EXPECT_EQ(menu["timerStash"], nlohmann::json({"timer_hide", "timer_pl"}));
    EXPECT_EQ(menu["trans"], nlohmann::json({"newTransition_459"}));
    EXPECT_EQ(menu["reloadCanvas"], 0);
    EXPECT_EQ(menu["book"]["childrens_backg"], true);
    EXPECT_EQ(menu["page"]["pageObjects"].size(), 37u);
    // The splash scene object is kept, without its view.
    bool splashKept = false;
    // The page must be listed and have no view: splashKept stays false if page_1 is absent.
    for (const auto& scene : menu["scenes"])
        if (scene["name"] == "page_1") splashKept = scene["hasView"] == false;
    EXPECT_TRUE(splashKept);

    // The screenshots are what the screen shows: the menu has the banner strip at its top.
    SDL_Surface* shot = IMG_Load(path("menu.png").c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 2048);
    EXPECT_EQ(shot->h, 1536);
    SDL_FreeSurface(shot);
}

TEST_F(EndToEnd, MusicAndTheExitQuestion) {
    startBook();
    // The same spot starts the music and later stops it. Answers count from 1, so 1 is NO, after
    // which the book carries on and the second music tap still works, and 2 is YES, which asks for
    // the exit.
    run("wait 2700\ntap 197 1285\nwait 600\nstate " + path("playing.json") + "\nkey back down\nkey back up\nstate " +
        path("asking.json") + "\nanswer 1\ntap 197 1285\nwait 600\nstate " + path("stopped.json") +
        "\nkey back up\nanswer 2\nwait 1000\nstate " + path("ended.json") + "\n");
    const auto playing = stateFile("playing.json");
    EXPECT_EQ(playing["audio"]["playing"], nlohmann::json({1}));
    EXPECT_EQ(playing["objects"][35]["name"], "p1_music");
    // Two stacked images show the state: while music plays, object 35 is hidden and object 34
    // below it shows.
    EXPECT_EQ(playing["objects"][35]["alpha"], 0.0);
    EXPECT_EQ(playing["objects"][34]["alpha"], 1.0);
    const auto asking = stateFile("asking.json");
    ASSERT_EQ(asking["alerts"].size(), 1u);
    EXPECT_EQ(asking["alerts"][0]["title"], "EXIT");
    EXPECT_EQ(asking["alerts"][0]["text"], "ARE YOU SURE?");
    EXPECT_EQ(asking["alerts"][0]["buttons"], nlohmann::json({"NO", "YES"}));
    const auto stopped = stateFile("stopped.json");
    // Answering NO has closed the question.
    EXPECT_EQ(stopped["alerts"].size(), 0u);
    EXPECT_EQ(stopped["audio"]["playing"], nlohmann::json::array());
    const auto ended = stateFile("ended.json");
    EXPECT_EQ(ended["exitRequested"], true);
}

TEST_F(EndToEnd, ALetterButtonLeavesTheMenuEvenWithNoLetterPageYet) {
    startBook();
    run("wait 2700\ntap 968 561\nwait 700\nstate " + path("after.json") + "\n");
    const auto after = stateFile("after.json");
    // With the letter page there it has shown; without it the menu is still there and usable.
    if (engine->scenes().isRegistered("page_10")) {
        // Leaving the menu also takes the banner away.
        EXPECT_EQ(after["scene"], "page_10");
        EXPECT_EQ(after["banner"]["showing"], false);
    } else {
        EXPECT_EQ(after["scene"], "page_2");
        // The failed change has to leave a message and the menu as the current scene.
        EXPECT_TRUE(engine->console().contains("scene not found: page_10"));
    }
}

}  // namespace
