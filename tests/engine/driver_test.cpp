/*
 * Feeds text scripts to runScript and checks what they do to a headless engine. The fixture opens
 * one scene, whose button raises an alert and whose pad takes paint, so that commands leave
 * something to look at. A script runs line by line and moves the engine's clock itself. It gives 0
 * on success and 2 at the first line it cannot carry out, with that line's number and text in the
 * error stream. The checks therefore read the exit code, the clock, the JSON state and the pixels
 * of screenshots.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/driver.h"
#include "engine/paint_layer.h"
#include "headless_engine.h"
#include "pixels.h"
#include "tests/support/child_process.h"
#include "tests/support/wav_file.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

const engine::Color kSky{0.75f, 0.88f, 1, 1}, kOrange{1, 0.55f, 0.1f, 1}, kInk{0.2f, 0.1f, 0.6f, 1};

// A small page: a button that asks a question and plays a sound, a pad that
// paints under the finger, and a key that puts up a word.
class Page : public engine::Scene {
public:
    Page(engine::Engine& engine, engine::SoundId sound) : engine_(engine), sound_(sound) {}
    void create(engine::Group& view) override {
        // Insertion order is stacking order: the button lies over the pad and the pad over the
        // sky. The state file lists the objects in this order too.
        auto sky = engine_testing::fullScreenRect(kSky);
        sky->setName("sky");
        view.insert(sky);

        auto pad = engine::PaintLayer::make();
        pad->setName("pad");
        // The handler is stored in the pad itself, so a shared pointer here would keep the pad
        // alive for ever; the weak one avoids that cycle.
        pad->onTouch = [weak = std::weak_ptr(pad)](const engine::TouchEvent& e) {
            if (auto layer = weak.lock()) layer->stampDisc(e.x, e.y, 30, kInk);
            return true;
        };
        view.insert(pad);

        auto button = engine::Rect::make(300, 160);
        button->setName("button");
        button->setPosition(400, 300);
        button->setFill(kOrange);
        button->onTap = [this](const engine::TapEvent&) {
            // The sound loops without end, so channel 3 is still busy when a script writes the
            // state, even after the tone's 200 ms.
            engine_.audio().play(sound_, engine::PlayOptions{.channel = 3, .loops = -1});
            engine_.alerts().show("Clear the page?", "The drawing goes away.", {"Yes", "No"},
                                  [this](const engine::AlertAnswer& answer) { answers.push_back(answer.index); });
            return true;
        };
        view.insert(button);
    }
    std::vector<int> answers;

private:
    engine::Engine& engine_;
    engine::SoundId sound_;
};

class Scripts : public engine_testing::HeadlessEngine, public ::testing::Test {
protected:
    Scripts() {
        testing_support::writeWav(folder.sub("tone.wav"), 200);
        engine.scenes().registerScene("page", [this] {
            auto made = std::make_unique<Page>(engine, engine.audio().loadSound(folder.sub("tone.wav")));
            // The engine owns the scene; this plain pointer lets tests read its answers and is
            // valid only while that scene lives.
            page = made.get();
            return made;
        });
        engine.addKeyListener([this](const engine::KeyEvent& e) {
            // Only the press counts, so a script's key down and key up add one word, not two.
            if (e.keyName != "space" || e.phase != "down") return false;
            auto word = engine::Text::make("Hello", 1024, 1400, 90);
            word->setName("word");
            word->setFill(kInk);
            engine.scenes().currentScene()->view()->insert(word);
            return true;
        });
        // The braces make a JSON array holding one string, not a plain string.
        engine.setStateExtension([](json& state) { state["timerStash"] = {"page_1"}; });
        engine.ads().show(0, engine::kDesignHeight - engine::BannerAds::kHeight);
        engine.scenes().gotoScene("page");
    }
    int run(const std::string& script) {
        std::istringstream in(script);
        return engine::runScript(engine, in, errors);
    }
    json readJson(const std::string& path) {
        std::ifstream in(path);
        return json::parse(in);
    }
    Page* page = nullptr;
    std::ostringstream errors;
};

}  // namespace

TEST_F(Scripts, AScriptRunsEndToEnd) {
    const std::string withAlert = folder.sub("alert.png"), shot = folder.sub("shot.png");
    const std::string asking = folder.sub("asking.json"), after = folder.sub("after.json");
    // One script line a line.
    // clang-format off
    const int code = run("# a child colours and is asked a question\n"
                         "wait 100\n"
                         "tap 400 300\n"
                         "touch began 1200 800 1\n"
                         "touch moved 1300 850 1\n"
                         "touch ended 1300 850 1\n"
                         "key space down\n"
                         "key space up\n"
                         "screenshot " + withAlert + "\n"
                         "state " + asking + "\n"
                         "answer 2\n"
                         "\n"
                         "drag 900 1100 1700 1100 12\n"
                         "wait 50\n"
                         "screenshot " + shot + "\n"
                         "state " + after + "\n"
                         "quit\n"
                         "bogus line never read\n");
    // clang-format on
    ASSERT_EQ(code, 0) << errors.str();
    // Answers count from 1, so answer 2 is "No", the second button.
    EXPECT_EQ(page->answers, std::vector<int>{2});

    const json state = readJson(asking);
    EXPECT_EQ(state["scene"], "page");
    EXPECT_EQ(state["scenes"], json::parse(R"([{"name": "page", "hasView": true}])"));
    ASSERT_EQ(state["alerts"].size(), 1u);
    EXPECT_EQ(state["alerts"][0]["title"], "Clear the page?");
    EXPECT_EQ(state["alerts"][0]["text"], "The drawing goes away.");
    EXPECT_EQ(state["alerts"][0]["buttons"], json::parse(R"(["Yes", "No"])"));
    EXPECT_EQ(state["audio"]["playing"], json::parse("[3]"));
    EXPECT_EQ(state["banner"]["showing"], true);
    EXPECT_EQ(state["timerStash"], json::parse(R"(["page_1"])"));
    std::vector<std::string> names;
    for (const auto& object : state["objects"]) names.push_back(object["name"]);
    // The word is there although the alert was open: keys still reach the listener while touches
    // do not reach the pad.
    EXPECT_EQ(names, (std::vector<std::string>{"sky", "pad", "button", "word"})) << "bottom to top";
    const json& button = state["objects"][2];
    EXPECT_EQ(button["kind"], "rect");
    EXPECT_DOUBLE_EQ(button["x"], 400);
    EXPECT_DOUBLE_EQ(button["y"], 300);
    EXPECT_DOUBLE_EQ(button["width"], 300);
    EXPECT_DOUBLE_EQ(button["height"], 160);
    EXPECT_DOUBLE_EQ(button["alpha"], 1);
    EXPECT_TRUE(readJson(after)["alerts"].empty());

    // While the alert was open the finger painted nothing; after it, the drag did.
    const auto* pad = static_cast<engine::PaintLayer*>(engine.scenes().currentScene()->view()->find("pad").get());
    // The shared pointer that find returned is gone by now, but the view still holds the pad, so
    // the plain pointer stays valid. (1250, 825) is halfway between the touches sent under the
    // alert; (1300, 1100) lies on the path of the drag.
    EXPECT_EQ(pad->coverageAt(1250, 825), 0);
    EXPECT_GT(pad->coverageAt(1300, 1100), 200);
    const auto dragged = engine_testing::pixelOfFile(shot, 1300, 1100);
    // Ink has red 0.2 * 255 = 51 and blue 0.6 * 255 = 153, while the sky's red is about 191, so
    // these limits tell paint from sky.
    EXPECT_LT(dragged.r, 80);
    EXPECT_GT(dragged.b, 120);
    const auto sky = engine_testing::pixelOfFile(shot, 1800, 300);
    EXPECT_GT(sky.b, 240);
    const auto dimmed = engine_testing::pixelOfFile(withAlert, 1800, 300);
    EXPECT_LT(dimmed.b, sky.b) << "the alert's shade is in the screenshot";
}

TEST_F(Scripts, ABadLineStopsTheScriptWithExitCodeTwo) {
    // Several entries would pass a looser parser: 4294967297 is 2^32 + 1 and would wrap to answer
    // 1 in 32 bits, and the C function strtod accepts 0x10, +5, nan and inf.
    const char* badLines[] = {
        // unknown, missing, extra or malformed words
        "bogus 1", "wait", "wait 10ms", "wait 10 20", "tap 1", "tap 1 2 3", "tap 1,2 3", "touch sideways 1 2",
        "touch began 1 2 x", "touch began 1 2 3 4", "touch began 1 2 3x", "drag 1 2 3 4", "drag 1 2 3 4 5 6",
        "drag 1 2 3 4 2.5", "key a", "key a sideways", "answer", "answer one", "answer 1 2", "screenshot", "state a b",
        "quit now",
        // numbers out of range: a wait beyond a day of book time, coordinates
        // far off the page, steps beyond 10,000, fingers beyond 32 bits
        "wait -5", "wait 1e12", "wait 86400001", "tap 10001 5", "tap 5 -10001", "tap 1e308 5", "touch moved 1 1e400 1",
        "drag 1 2 3 4 0", "drag 1 2 3 4 10001", "drag 1 2 3 4 2147483647", "drag 1 2 3 4 99999999999999999999",
        "touch began 1 2 99999999999999999999", "touch began 1 2 2147483648", "touch began 1 2 -2147483649", "answer 0",
        "answer -1", "answer 4294967297",
        // not numbers at all
        "wait nan", "wait inf", "tap nan 5", "tap 5 -inf", "drag 1 2 3 infinity 5", "wait 0x10", "wait +5"};
    for (const char* bad : badLines) {
        errors.str("");
        const double before = engine.now();
        EXPECT_EQ(run(std::string("wait 10\n") + bad + "\nwait 1000\n"), 2) << bad;
        EXPECT_EQ(engine.now(), before + 10) << bad << ": nothing after it runs";
        EXPECT_NE(errors.str().find("line 2"), std::string::npos) << errors.str();
        EXPECT_NE(errors.str().find(bad), std::string::npos) << errors.str();
    }
}

TEST_F(Scripts, NumbersAtTheEndsOfTheirRangesRun) {
    ASSERT_EQ(run("wait 0\nwait 0.5\ntap -10000 10000\ntouch began 1 2 2147483647\ntouch ended 1 2 2147483647\n"
                  "touch began 1 2 -2147483648\ntouch cancelled 1 2 -2147483648\ndrag 0 0 1 1 10000\n"),
              0)
        << errors.str();
    const double afterDrag = engine.now();
    // Taps and touches take no time, so the clock holds the 0.5 ms wait plus 10,000 frames; the
    // tolerance allows for rounding over that many steps.
    EXPECT_NEAR(afterDrag, 0.5 + 10000 * engine::Engine::kFrameMs, 1e-6) << "one frame a step";
    ASSERT_EQ(run("wait 86400000\n"), 0) << errors.str();
    EXPECT_DOUBLE_EQ(engine.now(), afterDrag + 86400000);
}

TEST_F(Scripts, AScriptReadFromAPipeRunsWholeLines) {
    auto runFromPipe = [&](const std::string& script) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) return -1;
        // The whole script goes in before anyone reads, so it must fit in the pipe's buffer or
        // write would block. The longest here is about 29 KB, within the 64 KB that Linux gives by
        // default.
        const bool written = write(ends[1], script.data(), script.size()) == static_cast<ssize_t>(script.size());
        // Closing the write end lets the reader see the end of the input; left open, the read
        // could wait for ever.
        close(ends[1]);
        const int code = written ? engine::runScript(engine, ends[0], errors) : -1;
        close(ends[0]);
        return code;
    };
    // Lines longer than any one read; a bad line counted among them.
    EXPECT_EQ(runFromPipe("# " + std::string(20000, 'x') + "\nwait" + std::string(9000, ' ') + "5\nbogus 1\nwait 7\n"),
              2);
    EXPECT_NE(errors.str().find("script line 3: unknown command: bogus 1"), std::string::npos) << errors.str();
    EXPECT_DOUBLE_EQ(engine.now(), 5);
    // A last line without its newline.
    EXPECT_EQ(runFromPipe("wait 1\nwait 7"), 0);
    // The clock carries on from the first script: 5 + 1 + 7 = 13.
    EXPECT_DOUBLE_EQ(engine.now(), 13);
}

// A state file the file-size limit cuts short is a failed line, down to its last byte.
TEST_F(Scripts, AStatePastTheFileSizeLimitStopsTheScript) {
    const std::string whole = folder.sub("whole.json");
    ASSERT_EQ(run("state " + whole + "\n"), 0) << errors.str();
    const auto size = fs::file_size(whole);
    for (const auto limit : {size / 4, size - 1, size}) {
        SCOPED_TRACE(limit);
        // The child works on its own copy of the engine and the limit ends with it, so each pass
        // starts from the same state. A limit of size - 1 loses one byte and gives 2; size fits
        // and gives 0.
        const int code = testing_support::runInChildUnderFileSizeLimit(
            limit, [&] { return run("state " + folder.sub("cut.json") + "\n"); });
        EXPECT_EQ(code, limit == size ? 0 : 2);
    }
}
