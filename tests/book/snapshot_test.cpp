#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/book/colouring_fixture.h"
#include "tests/book/picture_file.h"

namespace fs = std::filesystem;
using engine::TouchPhase;

namespace {

constexpr double kCloseX = 55, kCloseY = 1478;
constexpr double kReloadX = 1993, kReloadY = 60;

}  // namespace

class SnapshotTest : public ColouringFixture {
protected:
    static constexpr Rgb kSnapshotColour{200, 40, 160};
    std::string temporary(const std::string& file) const { return engine->files().temporaryPath(file); }
    void plantSnapshot(const std::string& file, int width = 300, int height = 200) {
        ASSERT_TRUE(writeSolidJpeg(temporary(file), width, height, std::uint8_t(kSnapshotColour.r),
                                   std::uint8_t(kSnapshotColour.g), std::uint8_t(kSnapshotColour.b)));
    }
    // Builds page n, then shows it; the letter as create placed it.
    std::weak_ptr<engine::DisplayObject> buildThenShow(int n) {
        const std::string name = book::pageSceneName(n);
        EXPECT_TRUE(engine->scenes().loadScene(name));
        std::weak_ptr<engine::DisplayObject> created = page(n).pageObject(std::string(*page(n).row.letterName));
        engine->scenes().gotoScene(name);
        driver->wait(20);
        return created;
    }
    static bool sameRect(const engine::Bounds& b, const book::PageRect& r) {
        return b.width() == r.width && b.height() == r.height && (b.xMin + b.xMax) / 2 == r.x &&
               (b.yMin + b.yMax) / 2 == r.y;
    }
};

TEST_F(SnapshotTest, EveryHideDeletesThePagesOwnFileAndNoOther) {
    struct Case {
        const char* what;
        double leaveX, leaveY;
        bool present;
    };
    const std::vector<std::string> others{"canvas_p26.jpg", "canvas_p270.jpg", "canvas_p027.jpg", "canvas_p2.jpg"};
    for (const Case c : {Case{"close", kCloseX, kCloseY, true}, Case{"close", kCloseX, kCloseY, false},
                         Case{"reload", kReloadX, kReloadY, true}, Case{"reload", kReloadX, kReloadY, false}}) {
        SCOPED_TRACE(std::string(c.what) + (c.present ? " with the file there" : " without it"));
        enterPage(27);
        if (c.present) plantSnapshot("canvas_p27.jpg");
        for (const auto& other : others) plantSnapshot(other);
        driver->tap(c.leaveX, c.leaveY);
        driver->wait(20);
        EXPECT_FALSE(fs::exists(temporary("canvas_p27.jpg")));
        for (const auto& other : others) EXPECT_TRUE(fs::exists(temporary(other))) << other;
        if (std::string(c.what) == "reload") {
            driver->wait(300);
            ASSERT_EQ(currentScene(), "page_27");
            EXPECT_EQ(page(27).pageObjects.count("alphabetm_asf"), 0u) << "a reload restores nothing";
        }
        engine.reset();
    }
}

TEST_F(SnapshotTest, APlantedSnapshotLiesAtTheLettersPlaceUnderAFreshLetter) {
    for (const int n : {4, 5, 28}) {
        SCOPED_TRACE("page " + std::to_string(n));
        startBook();
        plantSnapshot("canvas_p" + std::to_string(n) + ".jpg");  // 300 x 200: stretched to the letter
        const auto created = buildThenShow(n);
        book::LetterPage& p = page(n);
        const std::string letterName(*p.row.letterName);
        const book::PageRect rect = *p.row.letterRect;

        EXPECT_TRUE(created.expired()) << "create's letter is removed and discarded";
        ASSERT_EQ(p.pageObjects.count(letterName + "_asf"), 1u);
        const book::PageObject& snapshotRecord = p.pageObjects.at(letterName + "_asf");
        const auto snapshot = snapshotRecord.get();
        const auto letter = p.pageObject(letterName);
        ASSERT_TRUE(snapshot && letter);
        EXPECT_TRUE(sameRect(snapshot->contentBounds(), rect));
        EXPECT_DOUBLE_EQ(snapshot->alpha(), 1);
        EXPECT_DOUBLE_EQ(snapshotRecord.oldAlpha, 1);
        EXPECT_TRUE(sameRect(letter->contentBounds(), rect));
        EXPECT_DOUBLE_EQ(letter->alpha(), 1);
        EXPECT_DOUBLE_EQ(p.pageObjects.at(letterName).oldAlpha, 1);
        EXPECT_EQ(letter->name(), letterName);
        EXPECT_EQ(viewOf(n).find(letterName), letter);
        const auto& children = viewOf(n).children();
        ASSERT_EQ(children.size(), 36u);
        EXPECT_EQ(children[33]->name(), "xp_canvas");
        EXPECT_EQ(children[34], snapshot);
        EXPECT_EQ(children[35], letter);

        // On screen: the snapshot where the letter's picture is clear, the letter's outline above it.
        const auto restored = render();
        const int y = int(rect.y);
        const int left = int(rect.x - rect.width / 2) + 4, right = int(rect.x + rect.width / 2) - 4;
        const int cornerX = left + 4, cornerY = int(rect.y - rect.height / 2) + 8;
        EXPECT_TRUE(near(at(restored, cornerX, cornerY), kSnapshotColour, 8));
        int outline = -1, open = -1;
        for (int x = left; x <= right; ++x) {
            const Rgb c = at(restored, x, y);
            if (outline < 0 && c.r < 90 && c.g < 90 && c.b < 120) outline = x + 5;
            if (open < 0 && near(c, kSnapshotColour, 8)) open = x;
        }
        ASSERT_GE(outline, 0);
        ASSERT_GE(open, 0);
        ASSERT_LT(at(restored, outline, y).r, 90);

        // New paint lies above the snapshot; on page 4 under the fresh letter, elsewhere above it.
        tapCrayon(n, 13);
        driver->drag(left, y, right, y, 40);
        const auto painted = render();
        EXPECT_TRUE(near(at(painted, open, y), rgbOf(13)));
        if (p.row.letterOnTop) {
            EXPECT_EQ(at(painted, outline, y), at(restored, outline, y));
        } else {
            EXPECT_TRUE(near(at(painted, outline, y), rgbOf(13)));
        }
        EXPECT_GT(indexIn(n, p.canvas.paintLayer()), indexIn(n, snapshot));

        // A saved picture holds the snapshot and the letter.
        driver->tap(55, 56);
        driver->wait(1000);
        const auto files = filesIn(engine->files().folders().pictures);
        ASSERT_EQ(files.size(), 1u);
        const PictureFile picture(files.front());
        const PictureFile::Rgb corner = picture.at(cornerX, cornerY);
        EXPECT_TRUE(near({corner.r, corner.g, corner.b}, kSnapshotColour, 12));
        if (p.row.letterOnTop) {
            EXPECT_LT(picture.at(outline, y).r, 90) << "the letter above the paint";
        }
        fs::remove_all(engine->files().folders().pictures);
        engine.reset();
    }
}

TEST_F(SnapshotTest, ASnapshotThatCannotBeShownLeavesTheLetterAsCreatePlacedIt) {
    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    const auto file = [this](const char* bytes) {
        return [this, bytes] { std::ofstream(temporary("canvas_p5.jpg"), std::ios::binary) << bytes; };
    };
    std::vector<Case> cases{
        {"no file", [] {}},
        {"other pages' files", [this] {
             plantSnapshot("canvas_p4.jpg");
             plantSnapshot("canvas_p50.jpg");
         }},
        {"text", file("not a picture at all")},
        {"an empty file", file("")},
        {"a JPEG's first bytes alone", file("\xff\xd8\xff\xe0")},
        {"a folder of that name", [this] { fs::create_directory(temporary("canvas_p5.jpg")); }},
        {"a temporary folder open to others", [this] {
             plantSnapshot("canvas_p5.jpg");
             ::chmod(engine->files().folders().temporary.c_str(), 0777);
         }},
    };
    if (::geteuid() == 0)  // only root can give a folder away
        cases.push_back({"a temporary folder of another user", [this] {
                             plantSnapshot("canvas_p5.jpg");
                             ASSERT_EQ(::chown(engine->files().folders().temporary.c_str(), 65534, 65534), 0);
                         }});
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        auto o = options();
        o.folders.temporary = folder.sub("temporary-" + std::to_string(i));
        startBook(o);
        c.plant();
        const auto created = buildThenShow(5);
        const book::LetterPage& p = page(5);
        const std::string letterName(*p.row.letterName);
        EXPECT_FALSE(created.expired());
        EXPECT_EQ(p.pageObject(letterName), created.lock());
        EXPECT_EQ(p.pageObjects.count(letterName + "_asf"), 0u);
        ASSERT_EQ(viewOf(5).numChildren(), 35);
        EXPECT_EQ(viewOf(5).children()[33], created.lock()) << "right below xp_canvas";
        struct stat st{};
        ASSERT_EQ(::stat(engine->files().folders().temporary.c_str(), &st), 0);
        if (st.st_uid == ::geteuid()) {
            EXPECT_EQ(st.st_mode & 0777, 0700u) << "the folder is closed again";
        }
        engine.reset();
    }
}
