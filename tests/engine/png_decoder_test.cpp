/*
 * Compares the project's own PNG decoder with SDL_image on pictures from the source tree and on
 * files built here byte by byte. The helpers work in layers: rows are filtered, wrapped in a zlib
 * stream, put into chunks with checksums and joined into a file. Building files this way lets a
 * test misplace or spoil one thing while the rest stays valid. The first test wants equal pixels
 * from both decoders; the second wants the fast decoder to decline and loadPicture() to end as
 * SDL_image does.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/png_decoder.h"
#include "tests/support/temp_folder.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A file that cannot be opened gives an empty vector.
Bytes readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// read right after.
void writeBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Size, format and pitch are compared first, because memcmp then runs over pitch times height
// bytes of both. A null on either side counts as different.
bool samePixels(SDL_Surface* a, SDL_Surface* b) {
    return a && b && a->w == b->w && a->h == b->h && a->format->format == b->format->format && a->pitch == b->pitch &&
           std::memcmp(a->pixels, b->pixels, std::size_t(a->pitch) * std::size_t(a->h)) == 0;
}

// A PNG of noise over a gradient, so that libpng picks every kind of row
// filter; saved from a surface of the given format (RGBA or RGB).
std::string noisyPng(const std::string& path, int width, int height, Uint32 format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    // The fixed seed gives the same picture on every run.
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto noise = [&](int range) { return Uint8(random() % unsigned(range)); };
            // The casts wrap modulo 256, which gives sawtooth gradients. Blue is pure noise in
            // three rows of every seven and x ^ y in the others.
            const Uint8 r = Uint8(x * 3 + noise(8)), g = Uint8(y * 5), b = y % 7 < 3 ? noise(256) : Uint8(x ^ y);
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, r, g, b, Uint8(x + y));
        }
    // Decides the kind of PNG: converting to RGB24 drops the alpha channel.
    SDL_Surface* saved = SDL_ConvertSurfaceFormat(s, format, 0);
    IMG_SavePNG(saved, path.c_str());
    SDL_FreeSurface(saved);
    SDL_FreeSurface(s);
    return path;
}

std::uint32_t crc32(const unsigned char* data, std::size_t size) {
    std::uint32_t crc = 0xffffffffu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Most significant byte first, as PNG stores its numbers: 300 becomes 0, 0, 1, 44.
void putBigEndian(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

void putChunk(Bytes& png, const char* type, const Bytes& data) {
    putBigEndian(png, std::uint32_t(data.size()));
    // Taken after the length is written, because a chunk's checksum covers its type and data but
    // not its length. The four type bytes keep the range from being empty.
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    putBigEndian(png, crc32(&png[start], png.size() - start));
}

// The type must have at least four characters, since putChunk() copies four without looking for an
// end.
struct Chunk {
    const char* type;
    Bytes data;
};

// A PNG file of the given chunks, in order.
Bytes pngOf(const std::vector<Chunk>& chunks) {
    Bytes png{137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
    for (const auto& chunk : chunks) putChunk(png, chunk.type, chunk.data);
    return png;
}

Bytes rgbaHeader(std::uint32_t width, std::uint32_t height) {
    Bytes header;
    putBigEndian(header, width);
    putBigEndian(header, height);
    // Bit depth 8 and colour type 6, which is RGBA, then compression, filter and interlace methods
    // of 0. With width and height this makes the 13 bytes an IHDR must hold.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    return header;
}

// The bytes in a zlib stream of stored (uncompressed) blocks.
Bytes storedZlib(const Bytes& raw) {
    Bytes zlib{0x78, 0x01};
    // A stored block's length has 16 bits, so longer input is split: 240200 bytes make three full
    // blocks and one of 43595. The test for at == 0 gives empty input its one, final block.
    for (std::size_t at = 0; at == 0 || at < raw.size(); at += 65535) {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        zlib.push_back(at + n == raw.size() ? 1 : 0);
        // The length and its complement go low byte first, unlike the other numbers in the file.
        for (const std::size_t v : {n, ~n & 0xffff}) {
            zlib.push_back(static_cast<unsigned char>(v & 0xff));
            zlib.push_back(static_cast<unsigned char>(v >> 8));
        }
        zlib.insert(zlib.end(), raw.begin() + std::ptrdiff_t(at), raw.begin() + std::ptrdiff_t(at + n));
    }
    // Adler-32 of the uncompressed bytes, which closes the stream and is written high byte first.
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    putBigEndian(zlib, (b << 16) | a);
    return zlib;
}

// Rows of random filters over bytes with many ties, stored: every filter on
// every kind of neighbour.
Bytes filteredPixels(std::uint32_t width, std::uint32_t height, std::mt19937& random) {
    Bytes rows;
    for (std::uint32_t y = 0; y < height; ++y) {
        // Each row starts with its filter type, 0 to 4. The samples take just the values 0, 85,
        // 170 and 255, so neighbours are often equal and the predictors have to break ties.
        rows.push_back(static_cast<unsigned char>(random() % 5));
        for (std::uint32_t i = 0; i < width * 4; ++i) rows.push_back(static_cast<unsigned char>(random() % 4 * 85));
    }
    return storedZlib(rows);
}

Bytes filteredPng(std::uint32_t width, std::uint32_t height, std::mt19937& random) {
    return pngOf({{"IHDR", rgbaHeader(width, height)}, {"IDAT", filteredPixels(width, height, random)}, {"IEND", {}}});
}

// A 5 x 3 picture whose pixels lie in two IDAT chunks, to put other chunks
// anywhere around them.
struct SmallPicture {
    Chunk header{"IHDR", rgbaHeader(5, 3)}, first{"IDAT", {}}, second{"IDAT", {}}, end{"IEND", {}};
    SmallPicture() {
        std::mt19937 random(5);
        const Bytes pixels = filteredPixels(5, 3, random);
        // Three rows of 21 bytes make a stream of 74: 2 of header, 5 for the block, 63 of rows and
        // 4 of checksum. The cut at 20 therefore falls inside the rows, and neither part is a
        // complete stream.
        first.data.assign(pixels.begin(), pixels.begin() + 20);
        second.data.assign(pixels.begin() + 20, pixels.end());
    }
    // The picture with these chunks before and after its pixels.
    Bytes with(std::vector<Chunk> before, const std::vector<Chunk>& after = {}) const {
        // The by-value argument grows into the full list: header in front, then the caller's
        // chunks, both pixel chunks, the later chunks and the end.
        before.insert(before.begin(), header);
        before.insert(before.end(), {first, second});
        before.insert(before.end(), after.begin(), after.end());
        before.push_back(end);
        return pngOf(before);
    }
};

// Those of sRGB's primaries and white point, as cHRM holds them.
Bytes chromaticities() {
    // Stored as the value times 100000, white point first, then red, green and blue: 31270 is
    // 0.3127.
    Bytes values;
    for (const std::uint32_t v : {31270u, 32900u, 64000u, 33000u, 30000u, 60000u, 15000u, 6000u})
        putBigEndian(values, v);
    return values;
}

// Changes the header chunk's data and writes its checksum again.
Bytes withHeader(Bytes png, const std::function<void(unsigned char* data)>& change) {
    // The data starts at 16, after the 8-byte signature, the length and the type. The checksum
    // covers the 17 bytes of type and data from 12 and lies at 29 to 32, so data[8], the bit
    // depth, is png[24].
    change(&png[16]);
    const std::uint32_t crc = crc32(&png[12], 17);
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
    return png;
}

}  // namespace

// What the decoder makes of a picture is what SDL_image makes of it, to the byte.
TEST(PngDecoder, DecodesAsSdlImageDoes) {
    testing_support::TempFolder folder;
    const std::vector<std::string> files{
        std::string(BOOK_SOURCE_DIR) + "/images/p1_p1_veltra_bg.png",  // the splash: four kinds of row filter
        std::string(BOOK_SOURCE_DIR) + "/images/zrn_crayon7.png",
        noisyPng(folder.sub("noise.png"), 97, 61, SDL_PIXELFORMAT_ABGR8888),
        noisyPng(folder.sub("one.png"), 1, 1, SDL_PIXELFORMAT_ABGR8888),
        [&] {
            // 200 rows of 1201 bytes are 240200, more than three blocks can hold.
            std::mt19937 random(11);
            writeBytes(folder.sub("filtered.png"), filteredPng(300, 200, random));  // several stored blocks
            return folder.sub("filtered.png");
        }(),
        [&] {
            const Bytes palette{0, 0, 0, 255, 255, 255}, text{'k', 0, 'x'};
            // Order matters here: the colour chunks come before the palette, bKGD and hIST after
            // it, and all of them before the pixels. hIST has two 16-bit entries, one for each
            // palette colour.
            writeBytes(folder.sub("ancillary.png"),
                       SmallPicture().with({{"cHRM", chromaticities()},
                                            {"gAMA", {0, 0, 0xb1, 0x8f}},
                                            {"sBIT", {8, 8, 8, 8}},
                                            {"sRGB", {0}},
                                            {"PLTE", palette},  // a suggested palette, not the pixels'
                                            {"bKGD", {0, 1, 0, 2, 0, 3}},
                                            {"hIST", {0, 1, 0, 1}},
                                            {"pHYs", {0, 0, 11, 19, 0, 0, 11, 19, 1}},
                                            {"sPLT", {'p', 0, 8, 1, 2, 3, 4, 0, 5}},
                                            {"tIME", {7, 235, 1, 1, 0, 0, 0}},
                                            {"tEXt", text},
                                            {"prVt", {1, 2}}},
                                           {{"zTXt",
                                             [] {
                                                 // A keyword, its closing zero and compression method
                                                 // 0 come before the compressed text.
                                                 Bytes z{'k', 0, 0};
                                                 const Bytes compressed = storedZlib({'x'});
                                                 z.insert(z.end(), compressed.begin(), compressed.end());
                                                 return z;
                                             }()},
                                            {"iTXt", {'k', 0, 0, 0, 0, 0, 'x'}},
                                            {"eXIf", {'M', 'M', 0, 42, 0, 0, 0, 8, 0, 0}},
                                            {"tEXt", text}}));
            return folder.sub("ancillary.png");  // every chunk in its place
        }(),
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file);
        SDL_Surface* fast = engine::decodeRgbaPng(file);
        SDL_Surface* reference = IMG_Load(file.c_str());
        // Kept apart from the pixel comparison to show whether the decoder declined the file or
        // decoded it differently. The comparison and SDL_FreeSurface both accept null, so the loop
        // goes on.
        EXPECT_NE(fast, nullptr);
        EXPECT_TRUE(samePixels(fast, reference));
        SDL_FreeSurface(fast);
        SDL_FreeSurface(reference);
    }
}

// Anything but an intact 8-bit RGBA picture is left to SDL_image.
TEST(PngDecoder, LeavesOtherKindsAndDamagedFilesToSdlImage) {
    testing_support::TempFolder folder;
    const Bytes rgba = readBytes(noisyPng(folder.sub("rgba.png"), 40, 30, SDL_PIXELFORMAT_ABGR8888));
    // Keeps the offsets below, such as size minus 40, inside the file.
    ASSERT_GT(rgba.size(), 60u);
    // Cutting 20 bytes removes the 12-byte end chunk and 8 bytes before it.
    Bytes truncated(rgba.begin(), rgba.end() - 20), badChecksum = rgba, badData = rgba;
    // Byte 30 belongs to the header's checksum, so the header fields themselves stay intact.
    badChecksum[30] ^= 1;
    badData[rgba.size() - 40] ^= 0x55;  // inside the compressed pixels
    const SmallPicture small;
    // One extra byte follows the stream's own checksum. Its chunk is written with a correct CRC,
    // so the surplus is the sole oddity.
    Bytes zlibThenMore = small.second.data;
    zlibThenMore.push_back(0);
    const Bytes palette{0, 0, 0, 255, 255, 255}, gamma{0, 0, 0xb1, 0x8f}, text{'k', 0, 'x'};
    struct Case {
        const char* name;
        Bytes bytes;
        // True where there are pixels to compare; the fast decoder must decline the file in both
        // cases.
        bool sdlImageReadsIt;
    };
    // Cases made by withHeader() carry a matching checksum, so it is the changed field that is put
    // to the test. For "too wide", 0x7f in the second byte of the width turns 40 into 8323112.
    const std::vector<Case> cases{
        {"rgb", readBytes(noisyPng(folder.sub("rgb.png"), 40, 30, SDL_PIXELFORMAT_RGB24)), true},
        {"16-bit", withHeader(rgba, [](unsigned char* d) { d[8] = 16; }), false},
        {"interlaced", withHeader(rgba, [](unsigned char* d) { d[12] = 1; }), false},
        {"too wide", withHeader(rgba, [](unsigned char* d) { d[1] = 0x7f; }), false},
        {"truncated", truncated, false},
        {"bad checksum", badChecksum, false},
        {"damaged pixels", badData, false},
        {"not a png", Bytes{'h', 'e', 'l', 'l', 'o'}, false},
        // Chunks out of their order, or more than one of a kind.
        {"text before the header", pngOf({{"tEXt", text}, small.header, small.first, small.second, small.end}), false},
        {"text between pixels", pngOf({small.header, small.first, {"tEXt", text}, small.second, small.end}), false},
        {"palette after pixels", small.with({}, {{"PLTE", palette}}), true},
        {"two palettes", small.with({{"PLTE", palette}, {"PLTE", palette}}), false},
        {"gamma after the palette", small.with({{"PLTE", palette}, {"gAMA", gamma}}), true},
        {"gamma after the pixels", small.with({}, {{"gAMA", gamma}}), true},
        {"two gammas", small.with({{"gAMA", gamma}, {"gAMA", gamma}}), true},
        {"physical size after the pixels", small.with({}, {{"pHYs", {0, 0, 11, 19, 0, 0, 11, 19, 1}}}), true},
        {"background before the palette", small.with({{"bKGD", {0, 1, 0, 2, 0, 3}}, {"PLTE", palette}}), true},
        // Chunks this kind of picture cannot hold, or of the wrong length.
        {"transparent colour", small.with({{"tRNS", {0, 0, 0, 0, 0, 0}}}), true},
        {"histogram without palette", small.with({{"hIST", {0, 1}}}), true},
        {"short gamma", small.with({{"gAMA", {0, 1}}}), true},
        {"nine significant bits", small.with({{"sBIT", {8, 8, 9, 8}}}), true},
        {"rendering intent 4", small.with({{"sRGB", {4}}}), true},
        {"background beyond 8 bits", small.with({{"bKGD", {0, 1, 1, 2, 0, 3}}}), true},
        {"physical size in unit 2", small.with({{"pHYs", {0, 0, 11, 19, 0, 0, 11, 19, 2}}}), true},
        {"thirteenth month", small.with({{"tIME", {7, 235, 13, 1, 0, 0, 0}}}), true},
        {"palette of two bytes", small.with({{"PLTE", {0, 0}}}), false},
        {"palette of 257 colours", small.with({{"PLTE", Bytes(3 * 257, 0)}}), false},
        {"unknown critical chunk", small.with({{"ABCD", {}}}), false},
        {"end with data", pngOf({small.header, small.first, small.second, {"IEND", {0}}}), true},
        {"bytes after the zlib stream", pngOf({small.header, small.first, {"IDAT", zlibThenMore}, small.end}), true},
        // Chunk types of other than letters, or with the reserved third letter in lower case.
        {"digit in a type", small.with({{"ru5t", {}}}), false},
        {"lower-case third letter", small.with({{"prvt", {}}}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name becomes the file name, so it must be unique and free of slashes.
        const std::string path = folder.sub(std::string(c.name) + ".png");
        writeBytes(path, c.bytes);
        EXPECT_EQ(engine::decodeRgbaPng(path), nullptr);
        // loadPicture() must reach the same outcome as SDL_image, failure included, once the fast
        // decoder has declined.
        SDL_Surface* loaded = engine::loadPicture(path);
        SDL_Surface* reference = IMG_Load(path.c_str());
        EXPECT_EQ(loaded != nullptr, reference != nullptr);
        // samePixels() is false for two nulls, so it is asked just where SDL_image is expected to
        // read the file. That also catches a reference that unexpectedly fails to load.
        if (c.sdlImageReadsIt) {
            EXPECT_TRUE(samePixels(loaded, reference));
        }
        SDL_FreeSurface(loaded);
        SDL_FreeSurface(reference);
    }
}
