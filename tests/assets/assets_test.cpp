// The committed pictures and sounds: present, decodable, at the sizes the
// pages lay them out at, and usable for what the pages do with them.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "asset_inventory.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = BOOK_SOURCE_DIR;

// Lets unique_ptr free a surface on every way out of a test, including the early return of a
// failed ASSERT.
struct SurfaceCloser {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceCloser>;

// Loads a picture as RGBA32 so pixels can be read directly; null on failure.
Surface loadRgba(const fs::path& path) {
    Surface loaded(IMG_Load(path.string().c_str()));
    if (!loaded) return nullptr;
    // The conversion makes a new surface, and the loaded one is freed on return. RGBA32 means the
    // bytes lie in the order r, g, b, a whatever the machine's byte order.
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

struct Pixel {
    Uint8 r, g, b, a;
};

// Works for surfaces of four bytes a pixel, such as loadRgba returns. Rows are pitch bytes apart,
// which may be more than width x 4. The position is not checked, so callers must keep x and y
// inside the picture.
Pixel pixelAt(const SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Starts SDL and the PNG decoder once for the whole suite, not once per test.
class AssetsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // With no subsystem flags SDL needs neither a display nor a sound device.
        ASSERT_EQ(SDL_Init(0), 0) << SDL_GetError();
        // IMG_Init returns a mask of the formats that are ready, so the PNG bit is tested by
        // itself.
        ASSERT_NE(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, 0) << IMG_GetError();
    }
    static void TearDownTestSuite() {
        IMG_Quit();
        SDL_Quit();
    }
};

// Checks the inventory against the folder: a listed picture that is missing or has another size
// fails here. The sizes need no pixel access, so the pictures are loaded without conversion.
TEST_F(AssetsTest, EveryInventoryPictureDecodesAtItsSize) {
    const std::vector<assets::ImageAsset> images = assets::allImages();
    std::set<std::string> names;
    for (const assets::ImageAsset& image : images) {
        SCOPED_TRACE(image.file);
        // The insert reports false for a name already in the set, which catches a picture listed
        // twice even though its file decodes.
        EXPECT_TRUE(names.insert(image.file).second) << "listed twice";
        Surface s(IMG_Load((kRoot / "images" / image.file).string().c_str()));
        ASSERT_TRUE(s) << IMG_GetError();
        EXPECT_EQ(s->w, image.width);
        EXPECT_EQ(s->h, image.height);
    }
    // 1 splash, 37 menu, 33 shared page pictures, 28 letters.
    EXPECT_EQ(images.size(), 99u);
}

// The other direction of the inventory check: a file on disk that the list does not name fails.
// With the test above, the folder and the list must hold the same names.
TEST_F(AssetsTest, ImagesFolderHoldsNothingElse) {
    std::set<std::string> listed;
    for (const assets::ImageAsset& image : assets::allImages()) listed.insert(image.file);
    for (const fs::directory_entry& entry : fs::directory_iterator(kRoot / "images")) {
        EXPECT_TRUE(listed.contains(entry.path().filename().string())) << entry.path().filename();
    }
}

// Compares the inventory with numbers written out here a second time, so changing a size or a
// position means changing both places.
TEST_F(AssetsTest, InventoryMatchesThePageLayouts) {
    // The letter pictures as the table of letter pages places them (page, file, width, height).
    struct Expected {
        int page;
        const char* file;
        int width, height;
    };
    const Expected letters[] = {
        {4, "p4_copieaaa.png", 188, 1008},
        {5, "p5_alphabetb.png", 778, 768},
        {6, "p6_taa.png", 632, 632},
        {7, "p7_alphabetth.png", 652, 798},
        {8, "p8_alphabetj.png", 566, 908},
        {9, "p9_alphabeth.png", 618, 990},
        {10, "p10_alphabekh.png", 548, 932},
        {11, "p11_alphabetd.png", 636, 652},
        {12, "p12_alphabetdh.png", 602, 946},
        {13, "p13_alphabetr.png", 814, 960},
        {14, "p14_alphabetz.png", 723, 1052},
        {15, "p15_alphabets.png", 1346, 934},
        {16, "p16_alphabetch.png", 1024, 1068},
        {17, "p17_alphabetss.png", 1210, 840},
        {18, "p18_alphabetdha.png", 976, 866},
        {19, "p19_alphabetta.png", 794, 732},
        {20, "p20_alphabetdhaa.png", 994, 918},
        {21, "p21_alphabetaa.png", 682, 872},
        {22, "p22_alphabetgh.png", 636, 998},
        {23, "p23_alphabetf.png", 922, 714},
        {24, "p24_alphabetk.png", 684, 908},
        {25, "p25_alphabetka.png", 1080, 886},
        {26, "p26_alphabetl.png", 576, 1028},
        {27, "p27_alphabetm.png", 750, 908},
        {28, "p28_alphabetn.png", 814, 946},
        {29, "p29_alphabetha.png", 930, 816},
        {30, "p30_alphabetw.png", 624, 914},
        {31, "p31_alphabety.png", 754, 892},
    };
    // The loop below indexes both tables with one counter, so unequal lengths must end the test
    // first.
    ASSERT_EQ(std::size(letters), assets::kLetters.size());
    for (std::size_t i = 0; i < assets::kLetters.size(); ++i) {
        const assets::LetterAsset& letter = assets::kLetters[i];
        SCOPED_TRACE(letters[i].file);
        EXPECT_EQ(letter.page, letters[i].page);
        EXPECT_EQ(assets::letterFile(letter), letters[i].file);
        EXPECT_EQ(letter.rect.width, letters[i].width);
        EXPECT_EQ(letter.rect.height, letters[i].height);
        // Alphabet order runs with the pages; the codepoints climb with it.
        if (i > 0) {
            // Strictly greater, so a codepoint used for two pages fails as well as one out of
            // order.
            EXPECT_GT(letter.codepoint, assets::kLetters[i - 1].codepoint);
        }
    }

    // Menu grid corners and the irregular rows: button k, centre and size.
    struct Button {
        int k;
        const char* file;
        assets::PixelRect rect;
    };
    // File names are compared letter for letter: buttons 1 and 4 are spelled bnt, the later ones
    // listed here btn.
    const Button buttons[] = {
        {1, "p2_bnt1.png", {164, 144, 1416, 341}},    {4, "p2_bnt4.png", {169, 144, 760, 341}},
        {5, "p2_btn5.png", {164, 144, 1416, 561}},    {15, "p2_btn15.png", {169, 147, 968, 897}},
        {17, "p2_btn17.png", {164, 142, 1412, 1082}}, {24, "p2_btn24.png", {164, 142, 756, 1250}},
        {28, "p2_btn28.png", {164, 147, 756, 1451}},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.file);
        const assets::PixelRect r = assets::letterButtonRect(b.k);
        EXPECT_EQ(assets::letterButtonFile(b.k), b.file);
        EXPECT_EQ(r.width, b.rect.width);
        EXPECT_EQ(r.height, b.rect.height);
        EXPECT_EQ(r.centreX, b.rect.centreX);
        EXPECT_EQ(r.centreY, b.rect.centreY);
    }

    // Checks both sides of each switch: the mark's ending changes between crayons 9 and 10, the
    // width between crayons 3 and 4.
    EXPECT_EQ(assets::crayonMarkFile(9), "zrn_crayon9_cop.png");
    EXPECT_EQ(assets::crayonMarkFile(10), "zrn_crayon10_co.png");
    EXPECT_EQ(assets::crayonWidth(3), 108);
    EXPECT_EQ(assets::crayonWidth(4), 110);
}

// Samples the frame picture where the buttons lie and expects full transparency there, then checks
// one point between two rows for solid colour.
TEST_F(AssetsTest, MenuFrameLeavesEveryButtonVisible) {
    const Surface frame = loadRgba(kRoot / "images" / "p2_layer_1.png");
    ASSERT_TRUE(frame);
    // Rectangles are given by their centre, while pixels count from the picture's top left corner.
    // Subtracting left and top turns a page position into a pixel position in the frame.
    const int left = assets::kMenuFrameRect.centreX - assets::kMenuFrameRect.width / 2;
    const int top = assets::kMenuFrameRect.centreY - assets::kMenuFrameRect.height / 2;
    for (int k = 1; k <= assets::kButtonCount; ++k) {
        SCOPED_TRACE(assets::letterButtonFile(k));
        const assets::PixelRect b = assets::letterButtonRect(k);
        const int x0 = b.centreX - b.width / 2 - left;
        const int y0 = b.centreY - b.height / 2 - top;
        // The button must lie wholly inside the frame picture, which also keeps the pixel reads
        // below within its bounds.
        ASSERT_GE(x0, 0);
        ASSERT_GE(y0, 0);
        ASSERT_LE(x0 + b.width, frame->w);
        ASSERT_LE(y0 + b.height, frame->h);
        // Clear across the middle of the button, up to near its edges.
        const int margin = 16;
        // Every fourth pixel is read in both directions. For a button 164 wide, x runs from x0 +
        // 16 to x0 + 144, which is 33 columns.
        for (int y = y0 + margin; y < y0 + b.height - margin; y += 4) {
            for (int x = x0 + margin; x < x0 + b.width - margin; x += 4) {
                ASSERT_EQ(pixelAt(frame.get(), x, y).a, 0) << "covered at " << x << "," << y;
            }
        }
    }
    // And it is a frame: solid between the first two rows.
    const assets::PixelRect first = assets::letterButtonRect(1);
    const assets::PixelRect below = assets::letterButtonRect(5);
    // The row halfway between the bottom edge of button 1 and the top edge of button 5, in frame
    // pixels. For edges at 413 and 489 that is 451 less top.
    const int gapY = (first.centreY + first.height / 2 + below.centreY - below.height / 2) / 2 - top;
    EXPECT_EQ(pixelAt(frame.get(), frame->w / 2, gapY).a, 255);
}

// Counts the pixels of the exact crayon colour in the part the page shows, for the crayon and its
// mark alike.
TEST_F(AssetsTest, CrayonsShowTheirColourWhereThePageShowsThem) {
    for (int k = 1; k <= assets::kCrayonCount; ++k) {
        // Crayons count from 1 and the colour table from 0.
        const assets::CrayonColour& c = assets::kCrayonColours[static_cast<std::size_t>(k - 1)];
        // A mark is drawn higher, so the same band of it is on the page too.
        for (const std::string& file : {assets::crayonFile(k), assets::crayonMarkFile(k)}) {
            SCOPED_TRACE(file);
            const Surface s = loadRgba(kRoot / "images" / file);
            ASSERT_TRUE(s);
            int matching = 0;
            // Only the top band is read, since the rest of the crayon is not visible. The pictures
            // must be at least this tall.
            for (int y = 0; y < assets::kCrayonVisibleHeight; ++y) {
                for (int x = 0; x < s->w; ++x) {
                    const Pixel p = pixelAt(s.get(), x, y);
                    // The match is exact and needs full opacity, so blended edge pixels and
                    // shading do not count.
                    if (p.a == 255 && p.r == c.red && p.g == c.green && p.b == c.blue) ++matching;
                }
            }
            // Most of the visible wrapper is the crayon's own colour.
            EXPECT_GT(matching, 4000);
            // The tip is at the top: the first rows are clear in the middle above it.
            EXPECT_LT(pixelAt(s.get(), s->w / 2, 0).a, 255);
        }
    }
}

// One pass over each letter gathers its bounding box and its white and dark pixel counts; the
// checks after it depend on whether the letter is hollow or filled.
TEST_F(AssetsTest, LettersAreDarkOutlinesAroundTheirInside) {
    for (const assets::LetterAsset& letter : assets::kLetters) {
        const std::string file = assets::letterFile(letter);
        SCOPED_TRACE(file);
        const Surface s = loadRgba(kRoot / "images" / file);
        ASSERT_TRUE(s);
        int white = 0, dark = 0;
        // The box starts inside out, so the first pixel found sets all four edges. If none is
        // found, x1 stays -1.
        int x0 = s->w, x1 = -1, y0 = s->h, y1 = -1;
        for (int y = 0; y < s->h; ++y) {
            for (int x = 0; x < s->w; ++x) {
                const Pixel p = pixelAt(s.get(), x, y);
                // Pixels less than about half opaque are left out of the box and the counts, so a
                // faint smoothed edge does not widen the letter.
                if (p.a < 128) continue;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
                if (p.a == 255 && p.r > 245 && p.g > 245 && p.b > 245) ++white;
                // The sum of the three channels decides: 60, 60, 60 gives 180 and is dark, 70, 70,
                // 70 gives 210 and is not. Greys between the two limits count as neither dark nor
                // white.
                if (p.r + p.g + p.b < 200) ++dark;
            }
        }
        if (letter.hollow) {
            // Drawn above the paint: the paint must show through the inside.
            EXPECT_EQ(white, 0);
            const Pixel middle = pixelAt(s.get(), s->w / 2, s->h / 2);
            EXPECT_EQ(middle.a, 0) << "the inside is clear";
        } else {
            // In a filled letter the white inside must outnumber the dark outline pixels.
            EXPECT_GT(white, dark) << "the inside is what gets coloured";
        }
        EXPECT_GT(dark, 0);
        // Filling the rectangle one way at least, with a margin to spare.
        ASSERT_GE(x1, 0);
        // Both ends belong to the box, hence the + 1: x0 = 10 and x1 = 189 in a picture 200 wide
        // make 180 / 200 = 0.9.
        const double fillX = (x1 - x0 + 1) / static_cast<double>(s->w);
        const double fillY = (y1 - y0 + 1) / static_cast<double>(s->h);
        // The larger share decides, so a narrow letter passes on its height alone.
        EXPECT_GT(std::max(fillX, fillY), 0.85);
        // The outermost pixel row or column on each side must hold nothing that counted as part of
        // the letter.
        EXPECT_GT(x0, 0);
        EXPECT_GT(y0, 0);
        EXPECT_LT(x1, s->w - 1);
        EXPECT_LT(y1, s->h - 1);
        // Stricter than the box, which passes over alpha below 128: this corner must be fully
        // transparent.
        EXPECT_EQ(pixelAt(s.get(), 0, 0).a, 0);
    }
}

// Opens an audio device for each test and keeps the format it really got, because decoded sounds
// arrive in that format.
class SoundsTest : public AssetsTest {
protected:
    void SetUp() override {
        // Must come before the audio subsystem starts. The dummy driver needs no sound hardware,
        // and the 0 keeps a driver already set in the environment.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        // The result is not checked here; without an MP3 decoder, Mix_LoadWAV fails in the tests.
        Mix_Init(MIX_INIT_MP3);
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
        // Returns how many times the device has been opened. Exactly 1 means the single close in
        // TearDown really closes it.
        ASSERT_EQ(Mix_QuerySpec(&frequency_, &format_, &channels_), 1);
    }
    // Undoes SetUp in reverse order, leaving SDL itself running for the rest of the suite.
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int frequency_ = 0;
    Uint16 format_ = 0;
    int channels_ = 0;
};

TEST_F(SoundsTest, BothSoundsDecodeAtTheirLengths) {
    for (const assets::SoundAsset& sound : assets::kSounds) {
        const fs::path path = kRoot / "audio" / std::string(sound.file);
        SCOPED_TRACE(path.string());
        std::ifstream in(path, std::ios::binary);
        unsigned char header[2] = {};
        ASSERT_TRUE(in.read(reinterpret_cast<char*>(header), 2));
        // An MPEG audio frame starts with eleven set bits: 0xFF and the top three bits of the next
        // byte. A second byte of 0xFB passes, while a file that opens with an ID3 tag fails.
        EXPECT_TRUE(header[0] == 0xFF && (header[1] & 0xE0) == 0xE0) << "starts with an MP3 frame";

        // Despite its name this decodes MP3 too. It holds the whole sound in memory, converted to
        // the device's format.
        Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        // A frame is one sample for each channel: 16 bits in mono make 2 bytes.
        const int bytesPerFrame = SDL_AUDIO_BITSIZE(format_) / 8 * channels_;
        // At 2 bytes a frame and 44100 Hz, 882000 bytes last 10 seconds.
        const double secondsLong = chunk->alen / static_cast<double>(bytesPerFrame) / frequency_;
        EXPECT_GE(secondsLong, sound.minSeconds);
        EXPECT_LE(secondsLong, sound.maxSeconds);
        Mix_FreeChunk(chunk);
    }
}

// Compares the loudest sample in the first and last millisecond with the loudest of the whole
// piece; a jump at either edge would be heard at each repeat.
TEST_F(SoundsTest, MusicStartsAndEndsSilentSoItLoopsWithoutAClick) {
    // The samples are read as Sint16 below, which is right for this format alone.
    ASSERT_EQ(format_, AUDIO_S16SYS);
    const fs::path path = kRoot / "audio" / std::string(assets::kMusic.file);
    Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
    const std::size_t count = chunk->alen / sizeof(Sint16);
    // The division comes first and drops the remainder: 44100 / 1000 gives 44, so the edge is 44
    // samples in mono.
    const std::size_t edge = static_cast<std::size_t>(frequency_ / 1000) * channels_;  // 1 ms
    // Keeps the two edges apart and stops count - edge, an unsigned value, from wrapping below
    // zero.
    ASSERT_GT(count, 4 * edge);
    int peak = 0, startPeak = 0, endPeak = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Taken as int, because the magnitude of -32768 does not fit in a Sint16.
        const int v = std::abs(static_cast<int>(samples[i]));
        peak = std::max(peak, v);
        if (i < edge) startPeak = std::max(startPeak, v);
        if (i >= count - edge) endPeak = std::max(endPeak, v);
    }
    // The peaks are already worked out, so the samples are no longer needed.
    Mix_FreeChunk(chunk);
    EXPECT_GT(peak, 8000) << "audible";
    // The limit follows the music's own level: a peak of 10000 allows edges below 200.
    EXPECT_LT(startPeak, peak / 50);
    EXPECT_LT(endPeak, peak / 50);
}

#ifdef ASSET_GENERATOR
// The pictures are committed; they must be what the generator draws today.
// Pixels are compared rather than bytes, since another zlib may pack the
// same pixels differently.
TEST_F(AssetsTest, CommittedPicturesAreWhatTheGeneratorDraws) {
    // Unique per process: a sanitizer build may run this at the same time.
    std::string name = "asset_tests_";
    name += std::to_string(getpid());
    const fs::path out = fs::temp_directory_path() / name;
    // The quotes keep paths with spaces in one piece when the shell splits the command.
    const std::string command = std::string("\"") + ASSET_GENERATOR + "\" --out \"" + out.string() + "\"";
    if (std::system(command.c_str()) != 0) {
        // Clears whatever a failed run had already written. A machine that cannot run the
        // generator skips the test instead of failing it.
        fs::remove_all(out);
        GTEST_SKIP() << "the generator could not run here (fonts or lame missing?)";
    }
    for (const assets::ImageAsset& image : assets::allImages()) {
        SCOPED_TRACE(image.file);
        const Surface committed = loadRgba(kRoot / "images" / image.file);
        const Surface fresh = loadRgba(out / "images" / image.file);
        ASSERT_TRUE(committed && fresh);
        ASSERT_EQ(committed->w, fresh->w);
        ASSERT_EQ(committed->h, fresh->h);
        bool same = true;
        for (int y = 0; y < fresh->h && same; ++y) {
            // Each surface uses its own pitch, and the comparison stops at width x 4 bytes, so
            // padding at a row's end cannot make equal pictures differ.
            const auto* a = static_cast<const Uint8*>(committed->pixels) + y * committed->pitch;
            const auto* b = static_cast<const Uint8*>(fresh->pixels) + y * fresh->pitch;
            same = std::equal(a, a + fresh->w * 4, b);
        }
        // Does not end the test, so one run names every picture whose pixels differ.
        EXPECT_TRUE(same) << "regenerate with asset-generator --out <repo>";
    }
    fs::remove_all(out);
}
#endif

}  // namespace
