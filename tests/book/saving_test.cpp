/*
 * Taps the save button and follows what comes of it: the marks vanish at once, a timer under
 * timer_843 waits a second, then the shutter sounds, a picture is written and an alert tells the
 * result. Tests read this back from the pictures folder, the alerts, the audio and the pixels, and
 * put a second save, a close, a reload or the exit question into the wait. Time passes through the
 * driver, so a test must wait out the second before looking for a picture. One test runs the book
 * as a process of its own, since a file-size limit holds for a whole process.
 */
#include <filesystem>
#include <fstream>

#include "capture/picture_saving.h"
#include "tests/book/colouring_fixture.h"
#include "tests/book/picture_file.h"
#include "tests/support/book_program.h"

using engine::TouchPhase;

namespace {

// Page units match the saved picture's 2048 x 1536 pixels, so the picture test looks for the
// buttons at these same positions.
constexpr double kSaveX = 55, kSaveY = 56;
constexpr double kCloseX = 55, kCloseY = 1478;
constexpr double kReloadX = 1993, kReloadY = 60;

std::string markOf(int k) { return std::string(book::crayonRow(k).mark); }

// A file that cannot be opened gives an empty string, which the JSON parser below refuses with an
// exception.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

class SavingTest : public ColouringFixture {
protected:
    void tapSave() { driver->tap(kSaveX, kSaveY); }
    std::vector<std::string> pictures() const { return filesIn(engine->files().folders().pictures); }
    std::vector<int> shownMarks(int n) {
        std::vector<int> shown;
        for (int k = 1; k <= book::kCrayonCount; ++k)
            if (page(n).pageObject(markOf(k))->alpha() > 0) shown.push_back(k);
        return shown;
    }
    // The seventeen at opacity 1, as the child always sees them.
    void expectControlsShown(int n) {
        for (std::string_view name : book::PictureSaving::leftOutOfPicture())
            EXPECT_DOUBLE_EQ(page(n).pageObject(std::string(name))->alpha(), 1) << name;
    }
    void expectAlert(const std::string& title, const std::string& text) {
        // Returns from this helper alone when no alert is open, which keeps the next line from
        // dereferencing nothing; the calling test goes on.
        ASSERT_FALSE(engine->alerts().empty());
        const auto& alert = *engine->alerts().topmost();
        EXPECT_EQ(alert.title, title);
        EXPECT_EQ(alert.text, text);
        EXPECT_EQ(alert.buttons, std::vector<std::string>{"OK"});
    }
    // Looks for all three traces of a capture: file, alert and sound. The pictures folder must
    // have been empty beforehand, so tests that run several rounds clear it first.
    void expectNothingSaved() {
        EXPECT_TRUE(pictures().empty());
        EXPECT_TRUE(engine->alerts().empty());
        EXPECT_FALSE(engine->audio().isPlaying(book::PictureSaving::kShutterChannel));
    }
};

TEST_F(SavingTest, MarksGoAtOnceAndTheRestASecondLater) {
    book::LetterPage& p = enterPage(5);
    tapCrayon(5, 4);
    const std::size_t soundsBefore = engine->audio().loadedCount();
    const int childrenBefore = viewOf(5).numChildren();
    tapSave();
    EXPECT_TRUE(shownMarks(5).empty()) << "the marks go with the tap";
    EXPECT_TRUE(state().timerStash.contains("timer_843"));
    // 999 and then 1 pin the capture to the full second: nothing may have happened just before it.
    driver->wait(999);
    EXPECT_EQ(engine->audio().loadedCount(), soundsBefore);
    expectNothingSaved();
    expectControlsShown(5);

    driver->wait(1);
    EXPECT_NE(p.pageSettings.cam_shutter, 0u);
    EXPECT_EQ(engine->audio().soundOn(31), p.pageSettings.cam_shutter);
    // The shutter sound is loaded by the capture itself, not by the tap.
    EXPECT_EQ(engine->audio().loadedCount(), soundsBefore + 1);
    EXPECT_EQ(pictures().size(), 1u);
    expectAlert("Success", "Photo Saved to your Library!");
    expectControlsShown(5);
    EXPECT_TRUE(shownMarks(5).empty()) << "no mark comes back";
    EXPECT_EQ(p.canvas.brush.brushRed, book::crayonRow(4).red) << "the brush keeps its colour";
    EXPECT_EQ(viewOf(5).numChildren(), childrenBefore) << "nothing of the capture stays in the view";

    ASSERT_TRUE(driver->answer(1));
    EXPECT_TRUE(engine->alerts().empty());
    expectControlsShown(5);
}

TEST_F(SavingTest, ThePictureHoldsThePageButNotItsControlsCrayonsOrMarks) {
    enterPage(5);
    // What lies beneath the controls, so its pixels are what the picture should show wherever one
    // was hidden.
    const PictureFile backdrop(std::string(BOOK_SOURCE_DIR) + "/images/zrn_blanc.png");
    ASSERT_FALSE(backdrop.empty());
    tapCrayon(5, 3);  // its mark goes with the save
    // Rendered before the save, while the controls and mark 3 still show.
    const auto screen = render();
    const int y = 694;
    int outline = -1;                                  // a pixel well inside the letter's dark outline
    for (int x = 642; x < 1400 && outline < 0; ++x) {  // from the canvas's left edge
        const Rgb c = at(screen, x, y);
        // The first dark pixel from the left is the outline's edge; five further right lies inside
        // it. A hit at 700 gives 705, and the loop ends because outline is no longer negative.
        if (c.r < 90 && c.g < 90 && c.b < 120) outline = x + 5;
    }
    ASSERT_GE(outline, 0);
    const int strokeX = 1027;  // well clear of that outline pixel
    // Keeps the stroke off the outline pixel: a brush 15 wide reaches 7.5 to each side of 1027.
    ASSERT_GT(std::abs(strokeX - outline), 20);

    tapSave();
    tapCrayon(5, 7);  // picked during the wait: in the picture
    // Drawn from 40 below y to 40 above it, so the pixel checked at y lies in the middle of the
    // stroke.
    driver->drag(strokeX, y + 40, strokeX, y - 40, 10);
    driver->wait(1000);
    ASSERT_EQ(pictures().size(), 1u);
    const PictureFile picture(pictures().front());
    ASSERT_EQ(picture.width, 2048);
    ASSERT_EQ(picture.height, 1536);
    const int tolerance = 12;  // JPEG's losses

    // The fixture's Rgb and PictureFile's are different types, hence the copy channel by channel.
    const PictureFile::Rgb paint{rgbOf(7).r, rgbOf(7).g, rgbOf(7).b};
    EXPECT_TRUE(PictureFile::near(picture.at(strokeX, y), paint, tolerance)) << "the stroke of the wait";
    EXPECT_LT(picture.at(outline, y).r, 90) << "the letter's outline";

    struct Spot {
        const char* what;
        int x, y;
    };
    std::vector<Spot> gone{{"save", 55, 56}, {"reload", 1993, 60}, {"close", 55, 1478}, {"mark 3", 1462, 1290}};
    // Crayon 7 is left out because its mark, picked during the wait, belongs in the picture and is
    // checked separately below.
    for (int k = 1; k <= 14; ++k)
        if (k != 7)
            gone.push_back({"crayon", int(page(5).pageObject(std::string(book::crayonRow(k).crayon))->x()), 1450});
    for (const Spot& s : gone) {
        SCOPED_TRACE(std::string(s.what) + " at " + std::to_string(s.x));
        const Rgb onScreen = at(screen, s.x, s.y);
        const PictureFile::Rgb under = backdrop.at(s.x, s.y);
        // Without this guard, a spot where the screen shows bare backdrop anyway would pass the
        // next check and prove nothing.
        ASSERT_FALSE(near(onScreen, {under.r, under.g, under.b}, tolerance)) << "the screen shows it";
        EXPECT_TRUE(PictureFile::near(picture.at(s.x, s.y), under, tolerance)) << "the picture shows what lies beneath";
    }
    // Mark 7 stands where its crayon was hidden.
    const Rgb markOnScreen = at(render(), 1026, 1420);
    EXPECT_TRUE(PictureFile::near(picture.at(1026, 1420), {markOnScreen.r, markOnScreen.g, markOnScreen.b}, tolerance));
    // The picture has to differ from the backdrop too, or a missing mark could pass unnoticed
    // where the two colours are close.
    EXPECT_FALSE(PictureFile::near(picture.at(1026, 1420), backdrop.at(1026, 1420), tolerance));
    EXPECT_EQ(shownMarks(5), std::vector<int>{7}) << "and stays";
}

TEST_F(SavingTest, APictureTheLibraryRefusesIsReportedAsNotSaved) {
    // A plain file stands where the pictures folder's parent should be, so no folder can be made
    // beneath it.
    std::ofstream(folder.sub("a-file")) << "not a folder";
    auto o = options();
    o.folders.pictures = folder.sub("a-file") + "/pictures";
    // The book has to start with the changed folders before a page is entered.
    startBook(o);
    book::LetterPage& p = enterPage(5);
    const int childrenBefore = viewOf(5).numChildren();
    tapSave();
    driver->wait(1000);
    expectAlert("Not Saved", "The picture could not be saved to your Library.");
    expectControlsShown(5);
    EXPECT_EQ(viewOf(5).numChildren(), childrenBefore);
    // The shutter sound is loaded even though the picture could not be kept.
    EXPECT_NE(p.pageSettings.cam_shutter, 0u);
    ASSERT_TRUE(driver->answer(1));
    EXPECT_TRUE(engine->alerts().empty());
}

// The program under a file-size limit below a picture's size (ulimit -f): the
// write fails instead of the limit's signal ending the book in the middle.
TEST(SavingUnderAFileSizeLimit, SaysNotSavedLeavesNothingAndRunsOn) {
    testing_support::TempFolder folder;
    const std::string pictures = folder.sub("pictures"), script = folder.sub("script.txt");
    // Opens page 10 and saves twice. The first state is written while the first alert is open;
    // "answer 1" closes it before the second save, so each state should list exactly one alert.
    std::ofstream(script) << "wait 2700\ntap 968 561\nwait 700\ntap 55 56\nwait 1000\nstate "
                          << folder.sub("state.json") << "\nanswer 1\ntap 55 56\nwait 1000\nstate "
                          << folder.sub("again.json") << "\n";
    testing_support::BookProgram book;
    book.args = {"--headless", "--script", script, "--pictures", pictures};
    book.args.insert(book.args.end(), {"--documents", folder.sub("documents"), "--temporary", folder.sub("temporary")});
    book.fileSizeLimit = 64 * 1024;  // a picture of the page takes about 140 KB, the state file 8 KB
    book.output = folder.sub("output.txt");

    // Exit code 0 means that the script ran to its end and the limit's signal did not stop the
    // program.
    ASSERT_EQ(book.run(), 0) << readAll(book.output);
    for (const char* file : {"state.json", "again.json"}) {
        SCOPED_TRACE(file);
        const auto state = nlohmann::json::parse(readAll(folder.sub(file)));
        EXPECT_EQ(state["scene"], "page_10");
        ASSERT_EQ(state["alerts"].size(), 1u);
        EXPECT_EQ(state["alerts"][0]["title"], "Not Saved");
    }
    // A partly written picture would be found here too. The folder itself must exist, as is_empty
    // throws on a missing path.
    EXPECT_TRUE(std::filesystem::is_empty(pictures)) << "nothing left in the library";
}

TEST_F(SavingTest, LeavingWithinTheSecondSavesNothing) {
    struct Case {
        const char* what;
        double leaveX, leaveY;
        bool secondSave;  // the first timer is then out of the registry's reach
    };
    for (const Case c : {Case{"close", kCloseX, kCloseY, false}, Case{"close", kCloseX, kCloseY, true},
                         Case{"reload", kReloadX, kReloadY, false}, Case{"reload", kReloadX, kReloadY, true}}) {
        SCOPED_TRACE(std::string(c.what) + (c.secondSave ? " after two saves" : " after one save"));
        book::LetterPage& p = enterPage(5);
        // Removes the folder and what it holds; pictures() reads a missing folder as an empty one.
        std::filesystem::remove_all(engine->files().folders().pictures);
        const std::size_t soundsBefore = engine->audio().loadedCount();
        tapSave();
        driver->wait(800);
        // Counted from the first tap, this save comes at 800 and the page is left at 900. The
        // captures would be due at 1000 and 1800. The registry holds only the second timer, so the
        // first still fires, on a page already left, and must do nothing.
        if (c.secondSave) tapSave();
        driver->wait(100);
        driver->tap(c.leaveX, c.leaveY);
        driver->wait(2000);  // past both captures' times, and the view has gone
        expectNothingSaved();
        EXPECT_EQ(engine->audio().loadedCount(), soundsBefore);
        // After a close the page object lives on and p is good. A reload destroys it, so the other
        // branch asks for the page again.
        if (std::string(c.what) == "close") {
            EXPECT_EQ(currentScene(), "page_2");
            EXPECT_EQ(p.pageSettings.cam_shutter, 0u);
        } else {
            EXPECT_EQ(currentScene(), "page_5");
            EXPECT_EQ(page(5).pageSettings.cam_shutter, 0u);
        }
        engine.reset();
    }
}

TEST_F(SavingTest, TwoSavesGiveTwoPicturesAndHoldOneSound) {
    book::LetterPage& p = enterPage(5);
    const std::size_t soundsBefore = engine->audio().loadedCount();
    tapSave();
    driver->wait(500);
    tapSave();
    // The taps come at 0 and 500, so the pictures are due at 1000 and 1500.
    const engine::TimerId second = state().timerStash.at("timer_843");
    driver->wait(500);
    ASSERT_EQ(pictures().size(), 1u);
    const std::string first = pictures().front();
    // Copied now, because the second capture puts another sound in cam_shutter.
    const engine::SoundId firstSound = p.pageSettings.cam_shutter;
    driver->wait(500);
    EXPECT_EQ(pictures().size(), 2u);
    EXPECT_EQ(engine->alerts().open().size(), 2u);
    // Neither capture touches the registry: the fired timer's handle stays under the key.
    EXPECT_EQ(state().timerStash.at("timer_843"), second);
    EXPECT_EQ(engine->audio().loadedCount(), soundsBefore + 1) << "the first picture's sound was released";
    EXPECT_FALSE(engine->audio().isLoaded(firstSound));
    EXPECT_EQ(engine->audio().soundOn(31), p.pageSettings.cam_shutter);
    expectControlsShown(5);

    // The second picture was taken under the first alert, which is not in it.
    std::string later;
    for (const auto& path : pictures())
        if (path != first) later = path;
    // The first alert's box, at its middle across and 20 below its top edge. Had the alert been
    // drawn into the second picture, the two pictures would differ at this point.
    const auto box = engine->alerts().open().front().layout.box;
    const int x = int((box.xMin + box.xMax) / 2), y = int(box.yMin + 20);
    EXPECT_TRUE(PictureFile::near(PictureFile(later).at(x, y), PictureFile(first).at(x, y), 4));
}

TEST_F(SavingTest, EveryHideStopsAndReleasesTheShutterSound) {
    struct Case {
        const char* what;
        double leaveX, leaveY;
        bool saved;
    };
    for (const Case c : {Case{"close", kCloseX, kCloseY, true}, Case{"reload", kReloadX, kReloadY, true},
                         Case{"close", kCloseX, kCloseY, false}}) {
        SCOPED_TRACE(std::string(c.what) + (c.saved ? " while the shutter sounds" : " without a save"));
        book::LetterPage& p = enterPage(5);
        auto& audio = engine->audio();
        ASSERT_NE(state().childrens_backg, 0u);
        // Music on channel 1 shows that leaving the page silences the shutter's channel, not all
        // sound.
        audio.play(state().childrens_backg, {1, -1, 0});
        // Counted before the save, so the equality below holds only if the shutter sound was
        // released.
        const std::size_t soundsBefore = audio.loadedCount();
        if (c.saved) {
            tapSave();
            driver->wait(1000);
            ASSERT_TRUE(driver->answer(1));
            // Makes sure the shutter is still sounding, so that the silence below can be put down
            // to the hide.
            ASSERT_TRUE(audio.isPlaying(31));
        }
        driver->tap(c.leaveX, c.leaveY);
        driver->wait(20);
        EXPECT_FALSE(audio.isPlaying(31));
        EXPECT_EQ(audio.loadedCount(), soundsBefore);
        // p is good after a reload as well: only 20 have passed, and the reload scene destroys the
        // page later than that.
        EXPECT_EQ(p.pageSettings.cam_shutter, 0u);
        EXPECT_TRUE(audio.isPlaying(1)) << "the music plays on";
        engine.reset();
    }
}

TEST_F(SavingTest, TheExitQuestionLeavesAPendingSaveAloneUntilYes) {
    for (const int answer : {1, 2}) {  // "NO", "YES"
        SCOPED_TRACE(answer == 1 ? "NO" : "YES");
        enterPage(5);
        std::filesystem::remove_all(engine->files().folders().pictures);
        tapSave();
        // The question comes up while the save's timer is still running.
        driver->pressKey("back");
        ASSERT_EQ(engine->alerts().topmost()->title, "EXIT");
        ASSERT_TRUE(driver->answer(answer));
        // Outlasts the save's second, so a picture is missing only if the answer stopped it.
        driver->wait(1500);
        if (answer == 1) {
            EXPECT_EQ(pictures().size(), 1u);
            expectAlert("Success", "Photo Saved to your Library!");
        } else {
            EXPECT_TRUE(engine->system().exitRequested());
            expectNothingSaved();
        }
        engine.reset();
    }
}

TEST_F(SavingTest, PageTwentyFivesSaveStoresItsMarksUnderItsOwnKeys) {
    enterPage(25);
    const auto before = state().trans.size();
    tapSave();
    const auto& trans = state().trans;
    // Fourteen marks share three keys here, where page 16's save spreads them over four.
    EXPECT_EQ(trans.size(), before + 3);
    // 546 holds mark 6's handle, 547 mark 12's, 548 mark 14's.
    EXPECT_EQ(trans.at("newTransition_547") - trans.at("newTransition_546"), 6u);
    // Mark 14's handle minus mark 12's: the last key's run is marks 13 and 14.
    EXPECT_EQ(trans.at("newTransition_548") - trans.at("newTransition_547"), 2u);
}
