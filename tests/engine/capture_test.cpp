/*
 * Takes pictures of a headless engine's screen and checks both the pixels and the files that
 * result, also when space runs out, two processes save at once or the card has no hard links. The
 * fixture shows a plain red scene, so a red pixel means the page itself was captured and another
 * colour means something lay over it. Tests that need a different photo library restart the engine
 * with new folder options. Saves under a size limit or in competition run in child processes,
 * which hand back a small number as their result.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "headless_engine.h"
#include "mounted_folder.h"
#include "pixels.h"
#include "tests/support/child_process.h"

using engine_testing::isRed;
using engine_testing::MountedFolder;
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
    std::vector<fs::path> pictures() const { return filesIn(engine->files().folders().pictures); }
    // The order of the result is unspecified, and a folder that does not exist makes the iterator
    // throw.
    static std::vector<fs::path> filesIn(const std::string& folderPath) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folderPath)) files.push_back(entry.path());
        return files;
    }
    // Starts again with the photo library in that folder.
    void startWithPictures(const std::string& pictures) {
        auto options = engine_testing::headlessOptions(folder);
        options.folders.pictures = pictures;
        start(options);
    }

    // Members are destroyed in reverse order, so the engine goes first, while the events its scene
    // refers to and the folder with its files still exist.
    testing_support::TempFolder folder;
    std::vector<std::string> events;
    std::unique_ptr<engine::Engine> engine;
};

bool isJpeg(const std::string& path) {
    // A JPEG file begins with the bytes FF D8 FF. If the file is missing or shorter than three
    // bytes, the read leaves the stream in a failed state and the result is false.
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
    // The first test point is halfway across the alert box and 20 below its top edge. The banner
    // starts at (0, 0), so (20, 20) serves for it. Both points must be covered in the screenshot
    // but red in the library picture.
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
    // The capture also puts its image on top of the view, so a caller who does not want it there
    // has to remove it.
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
    // A regular file stands where a parent folder is needed, so the library cannot be created
    // whatever permissions the user has, even as root.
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
    // The arguments are the left, top, right and bottom edges: 1200 - 1000 = 200 wide and 800 -
    // 700 = 100 high. The sampled pixel (100, 50) is page point (1100, 750).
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
    // The image is made before its file exists, and saving still works once the screenshot has
    // written it. Its 10 by 10 display size does not shrink the JPEG, which has a pixel at (1000,
    // 700).
    auto picture = engine::Image::make(folder.sub("shown.png"), 10, 10);
    ASSERT_TRUE(engine->screenshot(folder.sub("shown.png")));
    ASSERT_TRUE(engine::Capture::saveJpeg(*picture, fromFile));
    EXPECT_TRUE(isJpeg(fromFile));
    EXPECT_TRUE(isRed(pixelOfFile(fromFile, 1000, 700)));
    EXPECT_FALSE(engine::Capture::saveJpeg(*engine::Image::make(folder.sub("missing.png"), 1, 1), fromFile));
}

// ---- the photo library under faults

namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes into folder until its filesystem has no space left.
void fillUp(const std::string& folderPath) {
    // Each block is flushed at once, so a full disk shows up as a failed stream and ends the loop.
    // The filler file stays behind and callers must allow for it. The folder has to lie on a small
    // mounted filesystem, or the loop would eat up the real disk.
    std::ofstream filler(folderPath + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), std::streamsize(block.size())).flush()) {
    }
}

// Two ways for a write to fail: the filesystem has no room left, or the process may not let a file
// grow past a set size.
enum class NoSpace { FullTmpfs, FileSizeLimit };

class SavingWithNoSpace : public Capturing, public ::testing::WithParamInterface<NoSpace> {};

}  // namespace

// A picture cut short is not saved, and nothing of it is left.
TEST_P(SavingWithNoSpace, SavesNothingAndLeavesNothing) {
    const std::string library = folder.sub("library");
    // Declared outside the branch so that the mount lasts until the end of the test; in the
    // size-limit case it stays empty.
    std::optional<MountedFolder> mount;
    if (GetParam() == NoSpace::FullTmpfs) {
        mount.emplace(MountedFolder::tmpfs(library, "64k"));
        if (!mount->mounted()) GTEST_SKIP() << mount->whyNot();
        fillUp(library);
    }
    startWithPictures(library);
    auto save = [&] { return engine->capture().screenToLibrary().saved ? 1 : 0; };
    // The save runs in a child in both cases, so the size limit does not bind the test process,
    // which still has files to write.
    const int saved = GetParam() == NoSpace::FileSizeLimit ? testing_support::runInChildUnderFileSizeLimit(4096, save)
                                                           : testing_support::runInChild(save);
    EXPECT_EQ(saved, 0) << "reported saved";
    std::vector<fs::path> left = filesIn(library);
    // The filler is the test's own file; where there was none, this changes nothing.
    std::erase(left, fs::path(library) / "filler");
    EXPECT_EQ(left, std::vector<fs::path>{});
}

INSTANTIATE_TEST_SUITE_P(Library, SavingWithNoSpace, ::testing::Values(NoSpace::FullTmpfs, NoSpace::FileSizeLimit),
                         [](const auto& test) {
                             // The returned text ends the test's name, as in
                             // Library/SavingWithNoSpace.SavesNothingAndLeavesNothing/FullTmpfs.
                             return test.param == NoSpace::FullTmpfs ? "FullTmpfs" : "FileSizeLimit";
                         });

// A screenshot reports a write the file-size limit cut short, down to its last byte.
TEST_F(Capturing, AScreenshotPastTheFileSizeLimitReportsFailure) {
    ASSERT_TRUE(engine->screenshot(folder.sub("whole.png")));
    const auto size = fs::file_size(folder.sub("whole.png"));
    // The unchanged screen gives a file of the same size again, so a limit of size - 1 loses just
    // the last byte and must fail, while a limit equal to size lets the whole file through.
    for (const auto limit : {size / 4, size - 1, size}) {
        SCOPED_TRACE(limit);
        const int written = testing_support::runInChildUnderFileSizeLimit(
            limit, [&] { return engine->screenshot(folder.sub("cut.png")) ? 1 : 0; });
        EXPECT_EQ(written, limit == size ? 1 : 0);
    }
}

// Two copies of the book save into one folder at once.
TEST_F(Capturing, TwoProcessesSavingAtOnceEachKeepTheirOwnPictures) {
    constexpr int kPicturesEach = 12;
    const std::string library = engine->files().folders().pictures;
    auto saveMany = [&](const std::string& list) {
        std::ofstream out(list);
        for (int i = 0; i < kPicturesEach; ++i) {
            const auto result = engine->capture().screenToLibrary();
            if (!result.saved) return 1;
            // Taking the picture off the view again leaves the plain page for the next capture and
            // keeps images from piling up.
            result.image->removeSelf();
            out << result.path << '\n' << std::flush;
        }
        return 0;
    };
    // Both children start before either is waited for, so their saves can overlap. Each has its
    // own copy of the engine, so the blue rectangle covers the page in the second child only.
    const pid_t red = testing_support::startChild([&] { return saveMany(folder.sub("red.txt")); });
    const pid_t blue = testing_support::startChild([&] {
        engine->scenes().currentScene()->view()->insert(engine_testing::fullScreenRect({0, 0, 1, 1}));
        return saveMany(folder.sub("blue.txt"));
    });
    EXPECT_EQ(testing_support::waitForChild(red), 0) << "a good save reported not saved";
    EXPECT_EQ(testing_support::waitForChild(blue), 0) << "a good save reported not saved";

    // JPEG is lossy, so the colours are compared with a margin instead of with exactly 255 and 0.
    auto isBlue = [](const engine_testing::Rgb& c) { return c.b > 220 && c.r < 40 && c.g < 40; };
    for (const char* colour : {"red", "blue"}) {
        std::istringstream list(readAll(folder.sub(std::string(colour) + ".txt")));
        int count = 0;
        for (std::string path; std::getline(list, path); ++count) {
            const auto pixel = pixelOfFile(path, 1024, 768);
            EXPECT_TRUE(colour == std::string("red") ? isRed(pixel) : isBlue(pixel)) << colour << ": " << path;
        }
        EXPECT_EQ(count, kPicturesEach) << colour;
    }
    EXPECT_EQ(filesIn(library).size(), 2u * kPicturesEach) << "no scratch file left, no picture lost";
}

// Files that look like scratch files belong to someone else.
TEST_F(Capturing, AnotherProcesssScratchFilesAreNeverTouched) {
    const std::string library = engine->files().folders().pictures;
    fs::create_directories(library);
    const std::vector<std::string> planted{library + "/.saving.jpg", library + "/.saving-aaaaaaaa"};
    for (const auto& path : planted) std::ofstream(path, std::ios::binary) << "another book's half-written picture";
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(engine->capture().screenToLibrary().saved);
    for (const auto& path : planted) EXPECT_EQ(readAll(path), "another book's half-written picture") << path;
    EXPECT_EQ(pictures().size(), planted.size() + 2);
}

// FAT and exFAT memory cards have no hard links.
TEST_F(Capturing, AMemoryCardWithoutHardLinksTakesPictures) {
    const MountedFolder card = MountedFolder::exfatCard(folder.sub("card.img"), folder.sub("card"));
    if (!card.mounted()) GTEST_SKIP() << card.whyNot();
    startWithPictures(folder.sub("card") + "/Colouring Book");
    std::set<std::string> paths;
    for (int i = 0; i < 2; ++i) {
        const auto result = engine->capture().screenToLibrary();
        ASSERT_TRUE(result.saved);
        EXPECT_TRUE(isRed(pixelOfFile(result.path, 1024, 768))) << result.path;
        paths.insert(result.path);
    }
    EXPECT_EQ(paths.size(), 2u);
    EXPECT_EQ(pictures().size(), 2u) << "no scratch file left";
}

// Without hard links or a rename that replaces nothing, a picture needs room
// on the card only once.
TEST_F(Capturing, AMemoryCardWithRoomForOnePictureTakesIt) {
    const auto sample = engine->capture().screenToLibrary();
    ASSERT_TRUE(sample.saved);
    const auto pictureSize = fs::file_size(sample.path);
    const MountedFolder card = MountedFolder::exfatCard(folder.sub("card.img"), folder.sub("card"));
    if (!card.mounted()) GTEST_SKIP() << card.whyNot();
    const std::string library = folder.sub("card") + "/Colouring Book";
    // Made before the card is filled, because a new folder needs space of its own.
    fs::create_directories(library);
    fillUp(folder.sub("card"));
    const std::string filler = folder.sub("card") + "/filler";
    // Shrinking the filler frees one and a half pictures. If a picture took 40,000 bytes, that
    // would be 60,000: enough for one, too little for the 80,000 of two. The asserts below check
    // the space really gained, since a filesystem hands it out in whole clusters.
    fs::resize_file(filler, fs::file_size(filler) - pictureSize - pictureSize / 2);
    const auto room = fs::space(folder.sub("card")).available;
    ASSERT_GE(room, pictureSize);
    ASSERT_LT(room, 2 * pictureSize) << "no room for a second copy";

    startWithPictures(library);
    const auto result = engine->capture().screenToLibrary();
    ASSERT_TRUE(result.saved);
    EXPECT_TRUE(isRed(pixelOfFile(result.path, 1024, 768)));
    EXPECT_EQ(pictures(), std::vector<fs::path>{result.path}) << "no scratch file left";
}
