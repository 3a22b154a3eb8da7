/*
 * Builds pictures, several of them byte by byte, plants them under a page's canvas_p<n>.jpg name
 * in the temporary folder and checks what the page does with them. A picture within the limits is
 * laid under a fresh letter, a refused one leaves the first letter in place, and leaving the page
 * deletes the file. The planting helpers ask the running engine for its paths, so a typical case
 * starts the book, plants, builds and shows the page, checks, and resets the engine before the
 * next case. The last test needs no engine and hands file contents straight to the decoder.
 */
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "capture/snapshot_picture.h"
#include "tests/book/colouring_fixture.h"
#include "tests/book/picture_file.h"

namespace fs = std::filesystem;
using engine::TouchPhase;

namespace {

// Taps at these points leave the page, the first by closing it and the second by reloading it.
// Both run the page's hide, which is what deletes the snapshot.
constexpr double kCloseX = 55, kCloseY = 1478;
constexpr double kReloadX = 1993, kReloadY = 60;

using Bytes = std::vector<std::uint8_t>;
// The left operand comes by value, so a chain such as a + b + c grows a copy and leaves the named
// pieces unchanged for reuse.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// With n of 0 the result is empty, so a JPEG can be asked for without a scan.
Bytes times(int n, const Bytes& b) {
    Bytes all;
    for (int i = 0; i < n; ++i) all = all + b;
    return all;
}
// Writes the highest byte first and drops bits that do not fit: 259 in two bytes gives 1 and 3,
// while 65536 in two bytes gives 0 and 0.
Bytes bigEndian(std::size_t value, int bytes) {
    Bytes b;
    for (int i = bytes - 1; i >= 0; --i) b.push_back(std::uint8_t(value >> (8 * i)));
    return b;
}

// A JPEG marker and its segment.
Bytes segment(std::uint8_t code, const Bytes& payload) {
    // The length field counts its own two bytes but not the marker's two, hence the + 2. A payload
    // of 6 bytes gets the length 8 and takes 10 bytes in the file.
    return Bytes{0xFF, code} + bigEndian(payload.size() + 2, 2) + payload;
}
// The pieces of an 8 x 8 grey JPEG without coded data, which libjpeg decodes
// as mid-grey: its tables and frame, and a scan of only its header (the
// first scan of the DC coefficients, when progressive).
Bytes greyJpegTables(bool progressive) {
    const Bytes quantisation = segment(0xDB, Bytes{0} + Bytes(64, 1));
    // The marker code is the one difference between the two kinds here. The scans that follow must
    // be built with the same progressive flag, or frame and scan disagree.
    const Bytes frame = segment(progressive ? 0xC2 : 0xC0, {8, 0, 8, 0, 8, 1, 1, 0x11, 0});
    const Bytes dcTable = segment(
        0xC4, {0, 0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    return quantisation + frame + dcTable;
}
// One scan is 10 bytes long: the marker, the length and 6 bytes of payload. The case that hides
// scans behind a false length works out that length from this size.
Bytes greyJpegScan(bool progressive) { return segment(0xDA, {1, 1, 0, 0, std::uint8_t(progressive ? 0 : 63), 0}); }
const Bytes kStartOfImage{0xFF, 0xD8}, kEndOfImage{0xFF, 0xD9};
// The JPEG after its start of image.
Bytes greyJpegAfterStart(int scans = 1, bool progressive = false) {
    // Kept apart from the start of image so that a test can slip segments of its own in between
    // the two.
    return greyJpegTables(progressive) + times(scans, greyJpegScan(progressive)) + kEndOfImage;
}
Bytes greyJpeg(int scans = 1, bool progressive = false) {
    return kStartOfImage + greyJpegAfterStart(scans, progressive);
}
// An SVG of 64 x 64 that SDL_image finds by its "<svg" in the first bytes,
// as a segment's payload of 255 bytes: neither they nor the segment's length
// hold a 0, which would end SDL_image's search.
Bytes svgPayload() {
    std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><rect width="64" height="64"/></svg>)";
    // Padding with spaces keeps the SVG readable and fixes the length. 255 + 2 gives 257, whose
    // two bytes are 1 and 1; a payload of 254 would give 256, whose low byte is 0.
    svg.resize(255, ' ');
    return Bytes(svg.begin(), svg.end());
}

bool writeBytes(const std::string& path, const Bytes& content) {
    // The stream is a temporary, so the file is flushed and closed by the time the caller goes on.
    // A file that could not be opened leaves the stream failed and gives false.
    return bool(std::ofstream(path, std::ios::binary)
                    .write(reinterpret_cast<const char*>(content.data()), std::streamsize(content.size())));
}

// The type must have at least four characters, as four are read. The length counts the data alone,
// while the checksum covers type and data. A chunk without data is therefore 12 bytes long, which
// is what the case without an end chunk cuts off.
Bytes pngChunk(const char* type, const Bytes& data) {
    const Bytes typed = Bytes(type, type + 4) + data;
    return bigEndian(data.size(), 4) + typed + bigEndian(crc32(0, typed.data(), uInt(typed.size())), 4);
}
Bytes deflated(const Bytes& raw) {
    // compressBound gives the largest size the result can have; compress2 then sets size to the
    // real one, and the buffer shrinks to it. A failure gives an empty result.
    uLongf size = compressBound(uLong(raw.size()));
    Bytes out(size);
    if (compress2(out.data(), &size, raw.data(), uLong(raw.size()), 9) != Z_OK) return {};
    out.resize(size);
    return out;
}
// A PNG of one grey pixel whose pixels' stream is `pixels` (by rights the
// deflated filter byte and value), with `ahead` chunks before them.
Bytes greyPng(const Bytes& pixels, const Bytes& ahead = {}) {
    const Bytes signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The header is 13 bytes: four each for a width and a height of 1, then five single bytes. One
    // row of one grey pixel inflates to two bytes, the filter and the value.
    const Bytes header = bigEndian(1, 4) + bigEndian(1, 4) + Bytes{8, 0, 0, 0, 0};
    return signature + pngChunk("IHDR", header) + ahead + pngChunk("IDAT", pixels) + pngChunk("IEND", {});
}
// The length is that of the text once inflated. A single repeated letter deflates to very little,
// so a long text still makes a small file, and the limit on text can be tested apart from the
// limit on file size.
Bytes compressedText(std::size_t length) { return pngChunk("zTXt", Bytes{'k', 0, 0} + deflated(Bytes(length, 'a'))); }

}  // namespace

// Holds what the tests below share: the path and colour of a planted snapshot, and the two-step
// show that lets a test follow the letter made by create.
class SnapshotTest : public ColouringFixture {
protected:
    // JPEG does not keep colours exactly, so pixels are compared with this one through near and a
    // tolerance.
    static constexpr Rgb kSnapshotColour{200, 40, 160};
    // Reads the folder from the running engine, so the book must have been started first.
    std::string temporary(const std::string& file) const { return engine->files().temporaryPath(file); }
    void plantSnapshot(const std::string& file, int width = 300, int height = 200) {
        // A fatal failure here returns from this helper alone; the calling test goes on and is
        // reported as failed.
        ASSERT_TRUE(writeSolidJpeg(temporary(file), width, height, std::uint8_t(kSnapshotColour.r),
                                   std::uint8_t(kSnapshotColour.g), std::uint8_t(kSnapshotColour.b)));
    }
    // Builds page n, then shows it; the letter as create placed it.
    std::weak_ptr<engine::DisplayObject> buildThenShow(int n) {
        // The page must have a letter, as letterName is dereferenced unchecked. The weak pointer
        // is taken between loading and showing, because the show may put another letter under the
        // same name. Holding no ownership, it expires once the page lets go of the first letter.
        const std::string name = book::pageSceneName(n);
        EXPECT_TRUE(engine->scenes().loadScene(name));
        std::weak_ptr<engine::DisplayObject> created = page(n).pageObject(std::string(*page(n).row.letterName));
        engine->scenes().gotoScene(name);
        driver->wait(20);
        return created;
    }
    static bool sameRect(const engine::Bounds& b, const book::PageRect& r) {
        // A PageRect gives the centre and size, while Bounds gives the edges, so the centre is
        // worked out from the edges. The comparison is exact: a letter off by a fraction of a
        // pixel fails.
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
    // Near misses of canvas_p27.jpg: a neighbouring page, a longer number, a leading zero and a
    // shorter number. Deleting by prefix or by a loosely read number would take one of them.
    const std::vector<std::string> others{"canvas_p26.jpg", "canvas_p270.jpg", "canvas_p027.jpg", "canvas_p2.jpg"};
    for (const Case c : {Case{"close", kCloseX, kCloseY, true}, Case{"close", kCloseX, kCloseY, false},
                         Case{"reload", kReloadX, kReloadY, true}, Case{"reload", kReloadX, kReloadY, false}}) {
        SCOPED_TRACE(std::string(c.what) + (c.present ? " with the file there" : " without it"));
        enterPage(27);
        // Planted when the page is already on screen, so it is the leaving that meets the file and
        // not the show before it.
        if (c.present) plantSnapshot("canvas_p27.jpg");
        for (const auto& other : others) plantSnapshot(other);
        driver->tap(c.leaveX, c.leaveY);
        driver->wait(20);
        // Holds in both variants: the file is gone afterwards, or was not there in the first
        // place.
        EXPECT_FALSE(fs::exists(temporary("canvas_p27.jpg")));
        for (const auto& other : others) EXPECT_TRUE(fs::exists(temporary(other))) << other;
        if (std::string(c.what) == "reload") {
            // The reloaded page needs longer to come back than the deletion takes. It finds no
            // file by then, so it has no snapshot record.
            driver->wait(300);
            ASSERT_EQ(currentScene(), "page_27");
            EXPECT_EQ(page(27).pageObjects.count("alphabetm_asf"), 0u) << "a reload restores nothing";
        }
        // Ends this book before the next case enters the page anew.
        engine.reset();
    }
}

TEST_F(SnapshotTest, APlantedSnapshotLiesAtTheLettersPlaceUnderAFreshLetter) {
    // Page 4 keeps its letter above the paint and the others do not, so both branches on
    // letterOnTop below are run.
    for (const int n : {4, 5, 28}) {
        SCOPED_TRACE("page " + std::to_string(n));
        startBook();
        // The file must be there before the page is shown, since that is when it is looked for.
        // Its 3:2 shape need not match the letter, which is how stretching shows up in the bounds.
        plantSnapshot("canvas_p" + std::to_string(n) + ".jpg");  // 300 x 200: stretched to the letter
        const auto created = buildThenShow(n);
        book::LetterPage& p = page(n);
        const std::string letterName(*p.row.letterName);
        const book::PageRect rect = *p.row.letterRect;

        EXPECT_TRUE(created.expired()) << "create's letter is removed and discarded";
        // The snapshot's record stands under the letter's name with _asf added, beside the record
        // of the letter itself.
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
        // A page without a snapshot has 35 children, with the letter at 33 and xp_canvas at 34.
        // Removing the letter moves xp_canvas down to 33, and the snapshot and the fresh letter
        // are added after it: 35 - 1 + 2 = 36.
        ASSERT_EQ(children.size(), 36u);
        EXPECT_EQ(children[33]->name(), "xp_canvas");
        EXPECT_EQ(children[34], snapshot);
        EXPECT_EQ(children[35], letter);

        // On screen: the snapshot where the letter's picture is clear, the letter's outline above it.
        const auto restored = render();
        // Pixels are read along the middle row of the letter, from 4 pixels inside its left edge
        // to 4 inside its right. The corner point lies 8 pixels in from the left and from the top.
        const int y = int(rect.y);
        const int left = int(rect.x - rect.width / 2) + 4, right = int(rect.x + rect.width / 2) - 4;
        const int cornerX = left + 4, cornerY = int(rect.y - rect.height / 2) + 8;
        EXPECT_TRUE(near(at(restored, cornerX, cornerY), kSnapshotColour, 8));
        // -1 means not found yet. The first dark pixel marks the outline, and 5 is added to get
        // from its edge into the line. The first pixel in the snapshot's colour marks an open
        // place. That colour has a red of 200, so it cannot pass for the outline, which needs less
        // than 90.
        int outline = -1, open = -1;
        for (int x = left; x <= right; ++x) {
            const Rgb c = at(restored, x, y);
            if (outline < 0 && c.r < 90 && c.g < 90 && c.b < 120) outline = x + 5;
            if (open < 0 && near(c, kSnapshotColour, 8)) open = x;
        }
        ASSERT_GE(outline, 0);
        ASSERT_GE(open, 0);
        // Makes sure that 5 pixels further on is still inside the dark line; the checks after
        // painting depend on it.
        ASSERT_LT(at(restored, outline, y).r, 90);

        // New paint lies above the snapshot; on page 4 under the fresh letter, elsewhere above it.
        tapCrayon(n, 13);
        // The stroke runs along the row scanned above, so it crosses both the open place and the
        // outline.
        driver->drag(left, y, right, y, 40);
        const auto painted = render();
        EXPECT_TRUE(near(at(painted, open, y), rgbOf(13)));
        if (p.row.letterOnTop) {
            // The letter covers the stroke here, so the pixel must be exactly what it was before
            // painting.
            EXPECT_EQ(at(painted, outline, y), at(restored, outline, y));
        } else {
            EXPECT_TRUE(near(at(painted, outline, y), rgbOf(13)));
        }
        // The order among the page's children is checked too, since matching pixels alone would
        // not prove it.
        EXPECT_GT(indexIn(n, p.canvas.paintLayer()), indexIn(n, snapshot));

        // A saved picture holds the snapshot and the letter.
        driver->tap(55, 56);
        driver->wait(1000);
        const auto files = filesIn(engine->files().folders().pictures);
        // Exactly one picture is expected, which is why the folder is emptied at the end of each
        // round.
        ASSERT_EQ(files.size(), 1u);
        const PictureFile picture(files.front());
        const PictureFile::Rgb corner = picture.at(cornerX, cornerY);
        EXPECT_TRUE(near({corner.r, corner.g, corner.b}, kSnapshotColour, 12));
        if (p.row.letterOnTop) {
            EXPECT_LT(picture.at(outline, y).r, 90) << "the letter above the paint";
        }
        // Must come before the reset, because the path is asked of the engine.
        fs::remove_all(engine->files().folders().pictures);
        engine.reset();
    }
}

TEST_F(SnapshotTest, ASnapshotThatCannotBeShownLeavesTheLetterAsCreatePlacedIt) {
    // plant is kept as a function and run later, because the temporary folder it writes to is
    // known only once the case's own book has started.
    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    const std::string snapshot = "canvas_p5.jpg";
    const auto file = [this, snapshot](const char* bytes) {
        // Writing a const char* stops at the first 0 byte, so this helper suits contents without
        // one; the others go through writeBytes.
        return [this, snapshot, bytes] { std::ofstream(temporary(snapshot), std::ios::binary) << bytes; };
    };
    // A whole picture, written elsewhere, of which the snapshot holds only the first bytes.
    const auto cutOff = [this, snapshot](bool png, std::size_t missing) {
        return [this, snapshot, png, missing] {
            const std::string whole = folder.sub(png ? "whole.png" : "whole.jpg");
            ASSERT_TRUE(writeSolidPicture(whole, 300, 200, 200, 40, 160, png));
            // missing is the number of bytes to take off the end, and 0 stands for half the file.
            // 2 removes a JPEG's end marker and 12 a PNG's empty end chunk. The copy needs a free
            // target name, which each case's own temporary folder provides.
            const auto size = fs::file_size(whole);
            fs::copy_file(whole, temporary(snapshot));
            fs::resize_file(temporary(snapshot), missing ? size - missing : size / 2);
        };
    };
    const auto picture = [this, snapshot](int width, int height, bool png) {
        return [this, snapshot, width, height, png] {
            ASSERT_TRUE(writeSolidPicture(temporary(snapshot), width, height, 200, 40, 160, png));
        };
    };
    const auto bytes = [this, snapshot](const Bytes& content) {
        // The content is captured by value, since the pieces it was joined from are gone when the
        // case runs.
        return [this, snapshot, content] { ASSERT_TRUE(writeBytes(temporary(snapshot), content)); };
    };
    // Two halves reach the text limit exactly if the limit is even, and one byte more then goes
    // over it. With an odd limit the refused case would land on the limit itself.
    const std::size_t halfTheText = book::kMaxSnapshotTextBytes / 2;
    // Each case should fail for its own reason, so the rest of the picture is kept plausible. In
    // the case after FF 00, the two bytes that follow look like a segment length of 2 + 10 bytes
    // for each allowed scan; a walk that believed it would jump over those scans and count one.
    // The PNG whose pixels go on holds 1048576 raw bytes where its one pixel needs two.
    std::vector<Case> cases{
        {"no file", [] {}},
        {"other pages' files",
         [this] {
             plantSnapshot("canvas_p4.jpg");
             plantSnapshot("canvas_p50.jpg");
         }},
        {"text", file("not a picture at all")},
        {"an empty file", file("")},
        {"a JPEG's first bytes alone", file("\xff\xd8\xff\xe0")},
        {"a JPEG cut off in half", cutOff(false, 0)},
        {"a JPEG without its end marker", cutOff(false, 2)},
        {"a PNG cut off in half", cutOff(true, 0)},
        {"a PNG without its end chunk", cutOff(true, 12)},
        {"a JPEG wider than 4096 pixels", picture(4097, 8, false)},
        {"a PNG taller than 4096 pixels", picture(8, 4097, true)},
        // SDL_image would take either for the SVG it holds, were the kind guessed from the content.
        {"an SVG after a JPEG's start and a marker without a segment",
         bytes(kStartOfImage + Bytes{0xFF, 0x01} + segment(0xFE, svgPayload()) + greyJpegAfterStart())},
        {"an SVG in what follows a second start of image",
         bytes(kStartOfImage + segment(0xD8, svgPayload()) + greyJpegAfterStart())},
        // libjpeg skips FF 00 and the bytes up to the next marker; the old walk took them for a segment.
        {"scans hidden from the check after FF 00 between segments",
         bytes(kStartOfImage + greyJpegTables(true) + Bytes{0xFF, 0x00} +
               bigEndian(2 + std::size_t(book::kMaxSnapshotScans) * greyJpegScan(true).size(), 2) +
               times(book::kMaxSnapshotScans, greyJpegScan(true)) + greyJpegScan(true) + kEndOfImage)},
        {"a progressive JPEG of more scans than allowed", bytes(greyJpeg(book::kMaxSnapshotScans + 1, true))},
        {"a PNG whose compressed pixels go on after the picture", bytes(greyPng(deflated(Bytes(1 << 20, 0))))},
        {"a PNG of more compressed text ahead of its pixels than allowed",
         bytes(greyPng(deflated({0, 0}), compressedText(halfTheText) + compressedText(halfTheText + 1)))},
        {"a file over 32 MB",
         [this, snapshot] {
             // Starts as a readable JPEG and is then stretched to 33554433 bytes, one above the
             // limit, so the size is what rules it out.
             plantSnapshot(snapshot);
             fs::resize_file(temporary(snapshot), 32 * 1024 * 1024 + 1);
         }},
        {"a FIFO", [this, snapshot] { ASSERT_EQ(::mkfifo(temporary(snapshot).c_str(), 0600), 0); }},
        {"a link to a picture elsewhere",
         [this, snapshot] {
             // The target is a good picture outside the temporary folder. Following the link would
             // show it, so the letter stays only if the link itself is refused.
             ASSERT_TRUE(writeSolidJpeg(folder.sub("elsewhere.jpg"), 300, 200, 200, 40, 160));
             fs::create_symlink(folder.sub("elsewhere.jpg"), temporary(snapshot));
         }},
        {"a folder of that name", [this, snapshot] { fs::create_directory(temporary(snapshot)); }},
        {"a temporary folder opened to others after start-up",
         [this, snapshot] {
             // The picture is good and belongs to this user; the folder's mode is what changes.
             plantSnapshot(snapshot);
             ::chmod(engine->files().folders().temporary.c_str(), 0777);
         }},
    };
    if (::geteuid() == 0) {  // only root can give a file or folder away
        cases.push_back({"a snapshot of another user", [this, snapshot] {
                             // Planted first and given away afterwards, so the content is fine and
                             // the owner is the one thing that differs.
                             plantSnapshot(snapshot);
                             ASSERT_EQ(::chown(temporary(snapshot).c_str(), 65534, 65534), 0);
                         }});
        cases.push_back({"a temporary folder given to another user after start-up", [this, snapshot] {
                             plantSnapshot(snapshot);
                             ASSERT_EQ(::chown(engine->files().folders().temporary.c_str(), 65534, 65534), 0);
                         }});
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        auto o = options();
        // Each case has its own temporary folder, so that leftover files, a changed mode or a
        // changed owner do not reach the next case.
        o.folders.temporary = folder.sub("temporary-" + std::to_string(i));
        startBook(o);
        c.plant();
        // Taken after planting, because two cases change the folder themselves. The comparison
        // further down thus covers what the page did and not what the case did.
        struct stat before {};
        ASSERT_EQ(::stat(engine->files().folders().temporary.c_str(), &before), 0);
        ::alarm(60);  // a page that waits on its file ends the test program here
        const auto created = buildThenShow(5);
        ::alarm(0);
        const book::LetterPage& p = page(5);
        const std::string letterName(*p.row.letterName);
        // The letter made by create is still alive and is still the one on record, so it was not
        // swapped for an equal one.
        EXPECT_FALSE(created.expired());
        EXPECT_EQ(p.pageObject(letterName), created.lock());
        EXPECT_EQ(p.pageObjects.count(letterName + "_asf"), 0u);
        EXPECT_EQ(viewOf(5).numChildren(), 35);
        EXPECT_EQ(viewOf(5).children().at(33), created.lock()) << "right below xp_canvas";
        struct stat after {};
        ASSERT_EQ(::stat(engine->files().folders().temporary.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode) << "the folder's mode is left as it is";
        engine.reset();
        // These lie outside the case's temporary folder and would otherwise stay for later cases.
        // Removing a file that is not there is no error.
        fs::remove(folder.sub("whole.jpg"));
        fs::remove(folder.sub("whole.png"));
        fs::remove(folder.sub("elsewhere.jpg"));
    }
}

TEST_F(SnapshotTest, APictureWithinTheLimitsIsShown) {
    struct Case {
        const char* what;
        std::function<bool(const std::string& path)> write;
    };
    const auto picture = [](int width, int height, bool png) {
        return [=](const std::string& path) { return writeSolidPicture(path, width, height, 200, 40, 160, png); };
    };
    const auto bytes = [](const Bytes& content) {
        return [content](const std::string& path) { return writeBytes(path, content); };
    };
    // 16 x 8: two blocks, a restart between them, after fill bytes, and a stuffed FF after fill bytes.
    const Bytes restarts = kStartOfImage + segment(0xDB, Bytes{0} + Bytes(64, 1)) +
                           segment(0xC0, {8, 0, 8, 0, 16, 1, 1, 0x11, 0}) + segment(0xDD, {0, 1}) +
                           segment(0xDA, {1, 1, 0, 0, 63, 0}) +
                           Bytes{0x00, 0xFF, 0xFF, 0xD0, 0xFF, 0xFF, 0x00, 0xFF, 0xD9};
    const std::size_t halfTheText = book::kMaxSnapshotTextBytes / 2;
    // The accepting side of the limits in the test before: 4096 pixels against 4097, the allowed
    // number of scans against one more, two halves of text against one byte more. The name ends in
    // .jpg for the PNGs as well, so the ending does not settle the kind.
    const std::vector<Case> cases{
        {"a PNG", picture(300, 200, true)},
        {"a JPEG 4096 pixels wide", picture(4096, 8, false)},
        {"a PNG 4096 pixels tall", picture(8, 4096, true)},
        {"a progressive JPEG of as many scans as allowed", bytes(greyJpeg(book::kMaxSnapshotScans, true))},
        {"a JPEG with fill bytes before a restart and a stuffed byte", bytes(restarts)},
        {"a PNG with as much compressed text ahead of its pixels as allowed",
         bytes(greyPng(deflated({0, 0}), compressedText(halfTheText) + compressedText(halfTheText)))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startBook();
        ASSERT_TRUE(c.write(temporary("canvas_p5.jpg")));
        buildThenShow(5);
        // The record with _asf shows that the picture was taken; where it lies is checked in the
        // test of planted snapshots.
        EXPECT_EQ(page(5).pageObjects.count(std::string(*page(5).row.letterName) + "_asf"), 1u);
        engine.reset();
    }
}

// Trust in the temporary folder is decided by what it was before the book touched it.
TEST_F(SnapshotTest, OnlyAFolderThatWasPrivateBeforeStartUpIsReadOrCleared) {
    // real is the folder itself and given is a second path, which the link case uses for its link.
    // prepare runs before the book starts, so the book meets the folder as the case left it.
    struct Case {
        const char* what;
        std::function<void(const std::string& given, const std::string& real)> prepare;
        bool trusted;
    };
    const auto realFolder = [](mode_t mode) {
        return [mode](const std::string&, const std::string& real) {
            fs::create_directory(real);
            // The mode is set in a step of its own, as the umask would take bits away from the one
            // given at creation.
            ASSERT_EQ(::chmod(real.c_str(), mode), 0);
        };
    };
    std::vector<Case> cases{
        {"a private folder of this user", realFolder(0700), true},
        {"a folder open to others", realFolder(0777), false},
        {"a link to a folder",
         [](const std::string& given, const std::string& real) {
             fs::create_directory(real);
             // The folder behind the link is not writable by others, so it is the link that makes
             // the difference.
             ASSERT_EQ(::chmod(real.c_str(), 0755), 0);
             fs::create_symlink(real, given);
         },
         false},
    };
    if (::geteuid() == 0)
        cases.push_back({"a private folder of another user",
                         [](const std::string&, const std::string& real) {
                             fs::create_directory(real);
                             ASSERT_EQ(::chmod(real.c_str(), 0700), 0);
                             ASSERT_EQ(::chown(real.c_str(), 65534, 65534), 0);
                         },
                         false});
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const std::string real = folder.sub("real-" + std::to_string(i));
        const std::string given = folder.sub("given-" + std::to_string(i));
        c.prepare(given, real);
        const std::string link = fs::is_symlink(given) ? given : "";
        const std::string planted = real + "/canvas_p5.jpg";
        // Written through the real path before start-up, so the picture can be reached in each
        // case, through the link too.
        ASSERT_TRUE(writeSolidJpeg(planted, 300, 200, 200, 40, 160));
        struct stat before {};
        ASSERT_EQ(::stat(real.c_str(), &before), 0);

        auto o = options();
        // The link case hands over the link's path and the others the real folder. The same string
        // is searched for in the console lines below.
        o.folders.temporary = link.empty() ? real : link;
        startBook(o);
        buildThenShow(5);
        // Both sides are yes or no: one record where the folder is accepted, none where it is not.
        EXPECT_EQ(page(5).pageObjects.count(std::string(*page(5).row.letterName) + "_asf") == 1, c.trusted);
        driver->tap(kCloseX, kCloseY);
        driver->wait(600);
        EXPECT_EQ(fs::exists(planted), !c.trusted) << "the hide deletes only in a trusted folder";
        // The page is entered once more before the checks below, so mode, owner and notices are
        // judged after a further visit.
        enterPage(5);

        struct stat after {};
        // stat follows links, so mode and owner are those of the real folder even when the book
        // was given a link.
        ASSERT_EQ(::stat(real.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        if (!link.empty()) {
            EXPECT_TRUE(fs::is_symlink(link));
        }
        // Adds one for each line that holds the path, however often the path stands in that line.
        int notices = 0;
        for (const auto& line : engine->console().lines())
            notices += line.find(o.folders.temporary) != std::string::npos;
        EXPECT_EQ(notices, c.trusted ? 0 : 1) << "an untrusted folder is named on the console once";
        engine.reset();
    }
}

// Pictures of other encoders in the fuzz target's seeds: the check reads each
// as its decoder does and lets it through at the size SDL_image finds.
TEST(SnapshotPicture, PicturesOfOtherEncodersDecodeAtTheirSize) {
    for (const char* name :
         {"baseline.jpg", "progressive.jpg", "restarts.jpg", "grey.jpg", "arithmetic.jpg", "cmyk.jpg", "rgba.png",
          "interlaced.png", "interlaced-odd.png", "interlaced-2bit.png", "palette.png", "grey16.png",
          "grey-alpha-interlaced.png", "1bit.png", "chunks.png", "text.png"}) {
        SCOPED_TRACE(name);
        const std::string path = std::string(BOOK_SOURCE_DIR) + "/fuzz/corpus/snapshot/" + name;
        std::ifstream in(path, std::ios::binary);
        // The braces choose the constructor that reads a range, since stream iterators cannot be
        // turned into single bytes.
        const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // SDL_image reads the same file by its path and sets the expected size. If this fails, the
        // seed itself is missing or unreadable, and the test stops before the decoder is judged.
        SDL_Surface* reference = IMG_Load(path.c_str());
        ASSERT_NE(reference, nullptr);
        SDL_Surface* decoded = book::decodeSnapshotPicture(bytes);
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(decoded->w, reference->w);
        EXPECT_EQ(decoded->h, reference->h);
        // The decoder hands over a surface that the caller frees, just as IMG_Load does.
        SDL_FreeSurface(decoded);
        SDL_FreeSurface(reference);
    }
}
