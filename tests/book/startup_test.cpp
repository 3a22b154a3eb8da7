// Start-up and the content area.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/main.h"
#include "core/config.h"
#include "core/settings.h"
#include "pages/register_pages.h"
#include "tests/book/book_fixture.h"
#include "tests/support/book_program.h"

namespace {

using book::ImageSuffix;

// Binary mode keeps the bytes as they are on disk, so a comparison also catches a stray line end.
// A file that cannot be opened gives an empty string, not an error, so an absent file shows up as
// a failed comparison.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Most tests here go through the fixture's startBook. Those that check the order of main's steps
// use startObserved, and those that need start-up to stop half way pass it, or startBook, the
// options from unwritableDocuments.
class Startup : public BookFixture {
protected:
    // Documents under a regular file: the variables file cannot be created, even as root.
    engine::EngineOptions unwritableDocuments() {
        auto o = options();
        // The stream is a temporary, closed at the end of this statement, so the file exists
        // before the engine is given a path below it. File permissions would not do here, since
        // root passes over them; no user can make a folder under a regular file.
        std::ofstream(folder.sub("blocker")) << "a file, not a folder";
        o.folders.documents = folder.sub("blocker") + "/documents";
        return o;
    }
    // What startBook does, with an observer on main's steps.
    std::vector<std::string> startObserved(engine::EngineOptions o) {
        // The order matters: the engine must exist before its device can be read, and the pages
        // must be registered before runMain, whose last step goes to the first of them.
        startEngine(std::move(o));
        state().config = book::evaluateConfig(engine->device());
        book::registerPages(*engine, state());
        std::vector<std::string> steps;
        // The observer gets a string_view, so each name is copied into a string of its own. A step
        // is reported even when it fails, as the test with the unwritable folder relies on.
        book::runMain(*engine, state(), [&](std::string_view step) { steps.emplace_back(step); });
        return steps;
    }
};

// ---- the content area

TEST(ContentConfig, AreaRateAndScalingAreFixed) {
    // The devices differ in model and pixel height, and the same numbers must come out for all
    // three.
    for (const auto& device :
         {engine::DeviceInfo{"iPad", 1024, "device", "2027.1"}, engine::DeviceInfo{"Desktop", 1536, "device", "2027.1"},
          engine::DeviceInfo{"Pixel", 720, "device", "2027.1"}}) {
        const book::ContentConfig config = book::evaluateConfig(device);
        EXPECT_EQ(config.width, 1536);
        EXPECT_EQ(config.height, 2048);
        EXPECT_EQ(config.fps, 60);
        EXPECT_EQ(config.scale, book::ScaleMode::Fill);
        // In landscape the same area is 2048 wide and 1536 high, all of it on the screen.
        EXPECT_EQ(config.contentWidth(), 2048);
        // Height and width change places here: the stored 1536 by 2048 is the upright form.
        EXPECT_EQ(config.contentHeight(), 1536);
        EXPECT_EQ(config.actualContentWidth(), 2048);
    }
}

// Only the height decides, except at exactly 1024, where the model chooses between 0.5 and 0.4. An
// "iPad" of 768 therefore gets 0.4 like any other model.
TEST(ContentConfig, ImageSuffixTableByModelAndPixelHeight) {
    const std::vector<ImageSuffix> half{{"@2", 0.5}}, fourTenths{{"@2", 0.4}}, none{};
    EXPECT_EQ(book::imageSuffixTable("iPad", 1024), half);
    EXPECT_EQ(book::imageSuffixTable("iPad Air", 1024), half);  // the first four characters decide
    EXPECT_EQ(book::imageSuffixTable("iPad", 1025), none);      // above 1024, of that model or another
    EXPECT_EQ(book::imageSuffixTable("iPad", 2048), none);
    EXPECT_EQ(book::imageSuffixTable("Pixel", 1080), none);
    EXPECT_EQ(book::imageSuffixTable("iPad", 768), fourTenths);  // below 1024, any model
    EXPECT_EQ(book::imageSuffixTable("Pixel", 768), fourTenths);
    EXPECT_EQ(book::imageSuffixTable("Pixel", 1024), fourTenths);    // exactly 1024, another model
    EXPECT_EQ(book::imageSuffixTable("My iPad", 1024), fourTenths);  // "iPad" only further on
    EXPECT_EQ(book::imageSuffixTable("ipad", 1024), fourTenths);     // other letter case
    EXPECT_EQ(book::imageSuffixTable("IPAD", 1024), fourTenths);
    // A name shorter than the four characters compared, down to the empty one, must count as
    // another model.
    EXPECT_EQ(book::imageSuffixTable("iPa", 1024), fourTenths);
    EXPECT_EQ(book::imageSuffixTable("", 1024), fourTenths);
}

// Checks the way from the device options through start-up to both the book's state and the JSON
// the driver reports. 0.5 is exact in binary, so plain equality holds after the trip.
TEST_F(Startup, ConfigurationIsEvaluatedFromTheDevice) {
    auto o = options();
    o.device.model = "iPad";
    o.device.pixelHeight = 1024;
    startBook(o);
    EXPECT_EQ(state().config.imageSuffix, (std::vector<ImageSuffix>{{"@2", 0.5}}));
    EXPECT_EQ(driver->state()["content"]["imageSuffix"][0]["threshold"], 0.5);
}

// ---- settings

TEST(Settings, HaveTheFormsThePartsGive) {
    const std::string_view unit = book::settings::kAdUnitId;
    // 11 characters of prefix, 16 digits, a slash and 10 digits make 38. The size is asserted
    // first because the loops below index up to 37.
    ASSERT_EQ(unit.size(), 38u);
    EXPECT_EQ(unit.substr(0, 11), "ca-app-pub-");
    for (std::size_t i = 11; i < 27; ++i) EXPECT_EQ(unit[i], '0') << i;  // 16 digits, all zeros
    EXPECT_EQ(unit[27], '/');
    for (std::size_t i = 28; i < 38; ++i) EXPECT_EQ(unit[i], '0') << i;  // 10 digits

    const std::string_view build = book::settings::kCertifiedEngineBuild;
    // Four digits and the dot take five characters, so a size above 5 guarantees at least one
    // digit after the dot, the part that buildIsOlder compares.
    ASSERT_GT(build.size(), 5u);
    // The cast is needed because isdigit is undefined for a negative char.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(build[i])));
    EXPECT_EQ(build[4], '.');
    for (std::size_t i = 5; i < build.size(); ++i) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(build[i])));

    // Every address is on a domain reserved for examples.
    auto onExampleDomain = [](std::string_view url) {
        const auto host = url.substr(url.find("://") + 3, url.find('/', url.find("://") + 3) - url.find("://") - 3);
        // A host passes when it is the domain itself or a name under it. The dot in front is
        // required, so a longer name that merely ends in the same letters does not pass.
        for (std::string_view domain : {"example.com", "example.org", "example.net"})
            if (host == domain ||
                (host.size() > domain.size() && host.ends_with(domain) && host[host.size() - domain.size() - 1] == '.'))
                return true;
        return false;
    };
    using namespace book::settings;
    for (std::string_view url :
         {kEngineDownloadPage, kStoreAddress, kSabrikLink, kMardelLink, kKastelLink, kDeveloperLink, kWebSiteLink}) {
        EXPECT_TRUE(url.starts_with("https://")) << url;
        EXPECT_TRUE(onExampleDomain(url)) << url;
    }
    // The app and developer links must build on the store address, so changing that setting alone
    // fails here.
    const std::string store(kStoreAddress);
    for (std::string_view app : {kSabrikLink, kMardelLink, kKastelLink})
        EXPECT_TRUE(app.starts_with(store + "/store/apps/details?id=")) << app;
    EXPECT_TRUE(kDeveloperLink.starts_with(store + "/store/apps/developer?id="));
    EXPECT_TRUE(kWebSiteLink.ends_with(".org/"));  // the site's address with the path "/"
}

// ---- the simulator-only notice

TEST(SimulatorNotice, ComparesTheBuildNumbersAsText) {
    EXPECT_TRUE(book::buildIsOlder("2027.1", "2027.2"));
    EXPECT_FALSE(book::buildIsOlder("2027.2", "2027.2"));  // equal: nothing
    EXPECT_FALSE(book::buildIsOlder("2027.3", "2027.2"));
    // More digits but a smaller first digit: the smaller.
    EXPECT_TRUE(book::buildIsOlder("2027.10", "2027.2"));
    EXPECT_FALSE(book::buildIsOlder("2027.2", "2027.10"));
    // A part that begins the other is the smaller.
    EXPECT_TRUE(book::buildIsOlder("2027.1", "2027.12"));
    EXPECT_FALSE(book::buildIsOlder("2027.12", "2027.1"));
    // The years are not compared.
    EXPECT_FALSE(book::buildIsOlder("2020.5", "2027.5"));
    // The year 2030 is later, yet "4" sorts before "5", so this build counts as older.
    EXPECT_TRUE(book::buildIsOlder("2030.4", "2027.5"));
}

TEST(SimulatorNotice, AppliesOnlyInTheSimulator) {
    EXPECT_TRUE(book::simulatorNoticeApplies({"Desktop", 768, "simulator", "2027.1"}, "2027.2"));
    EXPECT_FALSE(book::simulatorNoticeApplies({"Desktop", 768, "simulator", "2027.2"}, "2027.2"));
    // On a device it never shows, whatever the build.
    EXPECT_FALSE(book::simulatorNoticeApplies({"Desktop", 768, "device", "2027.1"}, "2027.2"));
    // "0" sorts before "2", so the build does count as older; the environment alone keeps the
    // notice away.
    EXPECT_FALSE(book::simulatorNoticeApplies({"Desktop", 768, "device", "0000.0"}, "2027.2"));
}

TEST_F(Startup, SimulatorNoticeOffersTheDownloadPage) {
    auto o = options();
    o.device.environment = "simulator";
    o.device.build = "2027.1";
    startBook(o);
    ASSERT_EQ(engine->alerts().open().size(), 1u);
    const auto& notice = *engine->alerts().topmost();
    EXPECT_EQ(notice.buttons, (std::vector<std::string>{"OK", "Download"}));
    EXPECT_NE(notice.text.find("2027.1"), std::string::npos);
    EXPECT_NE(notice.text.find(std::string(book::settings::kCertifiedEngineBuild)), std::string::npos);
    // Start-up did not wait: the first page is there.
    EXPECT_EQ(currentScene(), "page_1");
    // Answers count from 1 in the order of the buttons, so 2 is "Download".
    ASSERT_TRUE(driver->answer(2));
    EXPECT_EQ(engine->system().openedUrls(),
              (std::vector<std::string>{std::string(book::settings::kEngineDownloadPage)}));
}

TEST_F(Startup, SimulatorNoticeOkDoesNothingMore) {
    auto o = options();
    o.device.environment = "simulator";
    // As text "10" must sort before the certified build's part after the dot, or no notice opens.
    // A certified build ending in ".10" would fail this test.
    o.device.build = "2027.10";
    startBook(o);
    ASSERT_EQ(engine->alerts().open().size(), 1u);
    ASSERT_TRUE(driver->answer(1));
    EXPECT_TRUE(engine->alerts().empty());
    EXPECT_TRUE(engine->system().openedUrls().empty());
    EXPECT_FALSE(engine->system().exitRequested());
}

TEST_F(Startup, NoNoticeOnADevice) {
    auto o = options();
    o.device.environment = "device";
    // The build that brings up the notice in the simulator, so only the environment differs.
    o.device.build = "2027.1";
    startBook(o);
    EXPECT_TRUE(engine->alerts().empty());
}

TEST_F(Startup, NoNoticeWithTheCertifiedBuild) {
    auto o = options();
    o.device.environment = "simulator";
    o.device.build = std::string(book::settings::kCertifiedEngineBuild);
    startBook(o);
    EXPECT_TRUE(engine->alerts().empty());
}

// ---- main, step by step

TEST_F(Startup, MainRunsItsStepsInOrder) {
    const auto steps = startObserved(options());
    // The positions in this list are the step numbers other tests speak of: "ensureVarsFile" is
    // the ninth. A step added before it also changes the count expected where start-up stops.
    const std::vector<std::string> inOrder{"loadGesturePackage",
                                           "switchMultitouchOn",
                                           "loadJson",
                                           "startAds",
                                           "showSimulatorNotice",
                                           "hideStatusBar",
                                           "writeBookStateDefaults",
                                           "registerBackKey",
                                           "ensureVarsFile",
                                           "readZrnVar",
                                           "createRegistries",
                                           "goFirstPage"};
    EXPECT_EQ(steps, inOrder);
}

TEST_F(Startup, StartUpFillsTheStateAndGoesToTheSplashWithoutAnEffect) {
    startBook();
    const auto& book = state();
    EXPECT_TRUE(book.Gesture);
    EXPECT_TRUE(book.MultiTouch);
    EXPECT_TRUE(engine->system().multitouch());
    EXPECT_TRUE(engine->system().statusBarHidden());
    EXPECT_TRUE(engine->ads().started());
    EXPECT_EQ(engine->ads().network(), "admob");
    EXPECT_EQ(engine->ads().unitId(), book::settings::kAdUnitId);
    EXPECT_EQ(book.imgDir, "images/");
    EXPECT_EQ(book.audioDir, "audio/");
    EXPECT_EQ(book.kAutoPlay, 0);
    EXPECT_FALSE(book.kBidi);
    EXPECT_EQ(book.goPage, 1);
    EXPECT_FALSE(book.kBookmark.has_value());
    EXPECT_TRUE(book.registriesCreated);
    EXPECT_FALSE(book.reloadCanvas.has_value());  // no value until the first page hides
    // The mark written for a fresh store is not valid JSON and reads as no records, which is why
    // zrnVar has no value on the next line.
    EXPECT_EQ(readAll(folder.sub("documents") + "/zrnVars.json"), "{{}}");
    EXPECT_FALSE(book.zrnVar.has_value());
    // Entered without an effect: shown at once, nothing changing.
    EXPECT_EQ(currentScene(), "page_1");
    EXPECT_FALSE(engine->scenes().isChanging());
    EXPECT_EQ(engine->scenes().previousSceneName(), "");
    EXPECT_TRUE(engine->alerts().empty());
}

TEST_F(Startup, AdListenerTakesEveryEventAsHandled) {
    EXPECT_TRUE(book::onAdEvent({"init", false}));
    EXPECT_TRUE(book::onAdEvent({"displayed", false}));
    EXPECT_TRUE(book::onAdEvent({"failed", true}));  // an error changes nothing
}

TEST_F(Startup, StopsAtStepNineWhenTheVariablesFileCannotBeCreated) {
    const auto o = unwritableDocuments();
    // Built the same way as the path in the console message, which is compared with it in full.
    const std::string path = o.folders.documents + "/zrnVars.json";
    const auto steps = startObserved(o);
    // Steps 10 to 12 do not happen.
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), "ensureVarsFile");
    EXPECT_EQ(steps.size(), 9u);
    EXPECT_TRUE(engine->console().contains("Error to create file:" + path));
    ASSERT_EQ(engine->alerts().open().size(), 1u);
    const auto& fatal = *engine->alerts().topmost();
    EXPECT_EQ(fatal.title, "EXIT Fatal Error. Please close app");
    EXPECT_EQ(fatal.text, "Exit");
    EXPECT_EQ(fatal.buttons, (std::vector<std::string>{"YES"}));
    // What steps 1 to 8 set up stays; no registries, no zrnVar, no page, ever.
    const auto& book = state();
    EXPECT_TRUE(engine->ads().started());
    EXPECT_TRUE(engine->system().statusBarHidden());
    EXPECT_EQ(book.imgDir, "images/");
    EXPECT_FALSE(book.registriesCreated);
    EXPECT_FALSE(book.zrnVar.has_value());
    // Time for a page that came late to show itself; an ordinary start has left the splash well
    // before this.
    driver->wait(5000);
    EXPECT_EQ(currentScene(), "");
    EXPECT_TRUE(engine->scenes().loadedSceneNames().empty());
}

TEST_F(Startup, FatalAlertsOnlyAnswerEndsTheApp) {
    startBook(unwritableDocuments());
    ASSERT_EQ(engine->alerts().open().size(), 1u);
    const auto shown = driver->state();
    EXPECT_EQ(shown["registries"], false);
    EXPECT_EQ(shown["scene"], "");
    EXPECT_FALSE(engine->system().exitRequested());
    ASSERT_TRUE(driver->answer(1));
    EXPECT_TRUE(engine->system().exitRequested());
}

// The back key is registered in step 8, one before the step that fails, so it already works when
// the fatal alert opens. Its own alert goes on top, and open() lists the oldest first.
TEST_F(Startup, BackKeyWorksOverTheFatalAlert) {
    startBook(unwritableDocuments());
    EXPECT_TRUE(driver->key("back", "up"));
    ASSERT_EQ(engine->alerts().open().size(), 2u);
    EXPECT_EQ(engine->alerts().open()[0].title, "EXIT Fatal Error. Please close app");
    EXPECT_EQ(engine->alerts().topmost()->title, "EXIT");
    ASSERT_TRUE(driver->answer(1));  // "NO": the fatal alert is still there
    ASSERT_EQ(engine->alerts().open().size(), 1u);
    EXPECT_EQ(engine->alerts().topmost()->title, "EXIT Fatal Error. Please close app");
}

// The notice opens in step 5 and does not hold start-up back, so it is still open when step 9
// fails and adds the fatal alert.
TEST_F(Startup, NoticeComesBeforeTheFatalAlert) {
    auto o = unwritableDocuments();
    o.device.environment = "simulator";
    o.device.build = "2027.1";
    startBook(o);
    ASSERT_EQ(engine->alerts().open().size(), 2u);
    EXPECT_EQ(engine->alerts().open()[0].buttons, (std::vector<std::string>{"OK", "Download"}));
    EXPECT_EQ(engine->alerts().open()[1].title, "EXIT Fatal Error. Please close app");
}

TEST_F(Startup, AnExistingVariablesFileIsKept) {
    // The folder and file must be there before startBook, as start-up looks for the file in step
    // 9.
    std::filesystem::create_directories(folder.sub("documents"));
    std::ofstream(folder.sub("documents") + "/zrnVars.json") << R"([{"name":"a","value":1}])";
    startBook();
    EXPECT_EQ(readAll(folder.sub("documents") + "/zrnVars.json"), R"([{"name":"a","value":1}])");
    ASSERT_TRUE(state().zrnVar.has_value());
    EXPECT_EQ(state().zrnVar->size(), 1u);
    EXPECT_EQ(currentScene(), "page_1");
}

// ---- the end

// Where the usual temporary folder is taken over, the fresh one the program
// makes beside it goes when the program ends, at the script's end and by SIGTERM.
TEST(FreshTemporaryFolder, GoesWhenTheProgramEnds) {
    namespace fs = std::filesystem;
    // Each round has a temporary folder of its own, so nothing left by the first can be counted in
    // the second.
    for (const bool bySignal : {false, true}) {
        SCOPED_TRACE(bySignal ? "SIGTERM" : "the script's end");
        testing_support::TempFolder folder;
        const std::string runtime = folder.sub("runtime");
        const std::string usual = runtime + "/colouring-book-" + std::to_string(::getuid());
        fs::create_directories(usual);
        // The mode is set after the folder is made, because the umask would narrow it at creation.
        fs::permissions(usual, fs::perms::all);  // open to everyone: no folder for the book's files
        int script[2];
        // Without O_CLOEXEC the child would inherit the write end too, and its script would never
        // reach its end when this process closes its copy.
        ASSERT_EQ(::pipe2(script, O_CLOEXEC), 0);
        testing_support::BookProgram program;
        program.args = {"--headless", "--script", "-"};  // no --temporary: the usual place
        program.args.insert(program.args.end(),
                            {"--documents", folder.sub("documents"), "--pictures", folder.sub("pictures")});
        program.environment = {"XDG_RUNTIME_DIR=" + runtime};
        program.output = folder.sub("output.txt");
        program.input = script[0];
        const pid_t pid = program.start();
        ::close(script[0]);
        const std::string ready = folder.sub("ready.json");
        // The state file tells the test that the program is up and reading. For the signal a wait
        // of 86400000 ms, one day, follows, so the script cannot end by itself first; in the other
        // round the open pipe keeps the program waiting.
        const std::string lines = "state " + ready + "\n" + (bySignal ? "wait 86400000\n" : "");
        EXPECT_EQ(::write(script[1], lines.data(), lines.size()), ssize_t(lines.size()));
        // Up to 6000 pauses of 10 ms, about a minute, and no longer than needed. Running out is
        // not reported here; the folder count below then tells.
        for (int i = 0; i < 6000 && !fs::exists(ready); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(std::distance(fs::directory_iterator(runtime), fs::directory_iterator()), 2)
            << "a fresh folder beside the usual one while the program runs";
        // Sent before the pipe is closed, so the end of the script cannot be what ends this round.
        if (bySignal) ::kill(pid, SIGTERM);
        ::close(script[1]);
        // Waiting for the exit comes before looking at the folder, since the clean-up is part of
        // it. SIGTERM is 15 on Linux, so that round expects 143.
        EXPECT_EQ(testing_support::waitForChild(pid), bySignal ? 128 + SIGTERM : 0) << readAll(program.output);
        std::vector<fs::path> left;
        for (const auto& entry : fs::directory_iterator(runtime)) left.push_back(entry.path());
        // The folder that was there beforehand must stay: the program removes only the one it
        // made.
        EXPECT_EQ(left, std::vector<fs::path>{usual});
    }
}

}  // namespace
