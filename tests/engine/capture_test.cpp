#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "headless_engine.h"
#include "pixels.h"

using engine_testing::isRed;
using engine_testing::pixelAt;
using engine_testing::pixelOfFile;
namespace fs = std::filesystem;

namespace {

// A headless engine showing a red screen.
class Capturing : public ::testing::Test {
protected:
    void start(engine::EngineOptions options) {
        engine.reset();  // one engine at a time: each starts and quits SDL
        engine = std::make_unique<engine::Engine>(std::move(options));
        engine->scenes().registerScene("red", [this] {
            return std::make_unique<engine_testing::ProbeScene>(events, [](engine::Group& view) {
                view.insert(engine_testing::fullScreenRect({1, 0, 0, 1}));
            });
        });
        engine->scenes().gotoScene("red");
    }
    void SetUp() override { start(engine_testing::headlessOptions(folder)); }
    std::vector<fs::path> pictures() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(engine->files().folders().pictures))
            files.push_back(entry.path());
        return files;
    }

    testing_support::TempFolder folder;
    std::vector<std::string> events;
    std::unique_ptr<engine::Engine> engine;
};

bool isJpeg(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char magic[3] = {};
    in.read(magic, 3);
    return in && magic[0] == '\xff' && magic[1] == '\xd8' && magic[2] == '\xff';
}

}  // namespace

TEST_F(Capturing, APictureLeavesOutAlertsAndTheBanner) {
    engine->alerts().show("Saved?", "A question over the page", {"OK"});
    engine->ads().show(0, 0);
    const auto layout = engine->alerts().topmost()->layout;
    const int boxX = int((layout.box.xMin + layout.box.xMax) / 2), boxY = int(layout.box.yMin + 20);

    const std::string shown = folder.sub("shown.png");
    ASSERT_TRUE(engine->screenshot(shown));
    EXPECT_FALSE(isRed(pixelOfFile(shown, boxX, boxY))) << "the screen shows the alert";
    EXPECT_FALSE(isRed(pixelOfFile(shown, 20, 20))) << "and the banner";

    const auto result = engine->capture().screenToLibrary();
    ASSERT_TRUE(result.saved);
    EXPECT_TRUE(isJpeg(result.path));
    EXPECT_EQ(fs::path(result.path).parent_path(), fs::path(engine->files().folders().pictures));
    EXPECT_EQ(fs::path(result.path).extension(), engine::Capture::pictureExtension());
    EXPECT_TRUE(isRed(pixelOfFile(result.path, boxX, boxY)));
    EXPECT_TRUE(isRed(pixelOfFile(result.path, 20, 20)));
    ASSERT_TRUE(result.image && result.image->surface());
    EXPECT_TRUE(isRed(pixelAt(result.image->surface(), boxX, boxY)));
    EXPECT_EQ(engine->scenes().currentScene()->view()->children().back(), result.image);
}

TEST_F(Capturing, ThePhotoLibraryNeverOverwritesAPicture) {
    std::set<std::string> paths;
    for (int i = 0; i < 3; ++i) {
        const auto result = engine->capture().screenToLibrary();
        ASSERT_TRUE(result.saved);
        paths.insert(result.path);
    }
    EXPECT_EQ(paths.size(), 3u);
    const auto files = pictures();
    EXPECT_EQ(files.size(), 3u) << "no file left aside";
    for (const auto& path : paths) EXPECT_TRUE(fs::exists(path)) << path;
}

TEST_F(Capturing, AFolderThatCannotBeWrittenReportsFailure) {
    std::ofstream(folder.sub("not-a-folder")) << "x";
    auto options = engine_testing::headlessOptions(folder);
    options.folders.pictures = folder.sub("not-a-folder") + "/pictures";
    start(options);
    const auto result = engine->capture().screenToLibrary();
    EXPECT_FALSE(result.saved);
    EXPECT_TRUE(result.path.empty());
    EXPECT_TRUE(result.image) << "the picture is still there to show";
    EXPECT_TRUE(engine->console().contains("picture not saved to " + options.folders.pictures));
}

TEST_F(Capturing, AScreenRectangleBecomesAnImageOnTopOfTheView) {
    engine->alerts().show("Not in it", "", {"OK"});
    auto image = engine->capture().bounds(1000, 700, 1200, 800);
    ASSERT_TRUE(image && image->surface());
    EXPECT_EQ(image->surface()->w, 200);
    EXPECT_EQ(image->surface()->h, 100);
    EXPECT_TRUE(isRed(pixelAt(image->surface(), 100, 50)));
    EXPECT_EQ(engine->scenes().currentScene()->view()->children().back(), image);
}

TEST_F(Capturing, ImagesSaveAsJpegFiles) {
    auto captured = engine->capture().bounds(0, 0, 64, 32);
    const std::string fromPixels = folder.sub("pixels.jpg");
    ASSERT_TRUE(engine::Capture::saveJpeg(*captured, fromPixels));
    EXPECT_TRUE(isJpeg(fromPixels));
    EXPECT_TRUE(isRed(pixelOfFile(fromPixels, 32, 16)));

    const std::string fromFile = folder.sub("file.jpg");
    auto picture = engine::Image::make(folder.sub("shown.png"), 10, 10);
    ASSERT_TRUE(engine->screenshot(folder.sub("shown.png")));
    ASSERT_TRUE(engine::Capture::saveJpeg(*picture, fromFile));
    EXPECT_TRUE(isJpeg(fromFile));
    EXPECT_TRUE(isRed(pixelOfFile(fromFile, 1000, 700)));
    EXPECT_FALSE(engine::Capture::saveJpeg(*engine::Image::make(folder.sub("missing.png"), 1, 1), fromFile));
}
