#include "png_decoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <libdeflate.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace engine {
namespace {

constexpr unsigned char kSignature[8] = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
constexpr std::uint32_t kLargestSide = 16384;
constexpr std::uint32_t kLongestChunk = 0x7fffffff;
constexpr std::size_t kPixelBytes = 4;

std::uint32_t bigEndian(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

bool readFile(const std::string& path, std::vector<unsigned char>& bytes) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size <= 0) return false;
    bytes.resize(std::size_t(size));
    in.seekg(0);
    return bool(in.read(reinterpret_cast<char*>(bytes.data()), size));
}

int paeth(int left, int up, int upLeft) {
    const int toLeft = std::abs(up - upLeft), toUp = std::abs(left - upLeft),
              toUpLeft = std::abs(left + up - 2 * upLeft);
    const int nearer = toUp <= toUpLeft ? up : upLeft;
    return toLeft <= toUp && toLeft <= toUpLeft ? left : nearer;
}

// Undoes one row's filter, a pixel at a time so its four channels can go
// side by side. The first pixel has nothing to its left; above the first
// row lies a row of zeros. The row may lie over its own filtered bytes, a
// little before them: each byte is read before the row is written there.
bool unfilterRow(unsigned char filter, const unsigned char* in, const unsigned char* above, unsigned char* row,
                 std::size_t stride) {
    constexpr std::size_t n = kPixelBytes;
    auto byte = [](int v) { return static_cast<unsigned char>(v); };
    switch (filter) {
        case 0: std::memmove(row, in, stride); return true;
        case 1:
            std::memmove(row, in, n);
            for (std::size_t i = n; i < stride; i += n)
                for (std::size_t c = 0; c < n; ++c) row[i + c] = byte(in[i + c] + row[i + c - n]);
            return true;
        case 2: {
            // In blocks read whole before they are written, which the
            // compiler turns into vector code despite the overlap.
            constexpr std::size_t block = 16;
            std::size_t i = 0;
            for (; i + block <= stride; i += block) {
                unsigned char sum[block], up[block];
                std::memcpy(sum, in + i, block);
                std::memcpy(up, above + i, block);
                for (std::size_t k = 0; k < block; ++k) sum[k] = byte(sum[k] + up[k]);
                std::memcpy(row + i, sum, block);
            }
            for (; i < stride; ++i) row[i] = byte(in[i] + above[i]);
            return true;
        }
        case 3:
            for (std::size_t c = 0; c < n; ++c) row[c] = byte(in[c] + (above[c] >> 1));
            for (std::size_t i = n; i < stride; i += n)
                for (std::size_t c = 0; c < n; ++c)
                    row[i + c] = byte(in[i + c] + ((row[i + c - n] + above[i + c]) >> 1));
            return true;
        case 4:
            for (std::size_t c = 0; c < n; ++c) row[c] = byte(in[c] + above[c]);  // paeth(0, up, 0) is up
            for (std::size_t i = n; i < stride; i += n)
                for (std::size_t c = 0; c < n; ++c)
                    row[i + c] = byte(in[i + c] + paeth(row[i + c - n], above[i + c], above[i + c - n]));
            return true;
        default: return false;
    }
}

// Undoes the row filters where they were inflated: each filtered row starts
// with its filter's number, and the pixel rows, one byte shorter each, end
// up packed from the start of the same memory. Out of line: inlined beside
// the chunk walk, it made the splash decode 1 to 2% slower.
[[gnu::noinline]] bool unfilterInPlace(unsigned char* data, std::uint32_t height, std::size_t stride) {
    const std::vector<unsigned char> zeros(stride, 0);
    const unsigned char* above = zeros.data();
    for (std::uint32_t y = 0; y < height; ++y) {
        const unsigned char* filtered = data + std::size_t(y) * (stride + 1);
        unsigned char* row = data + std::size_t(y) * stride;
        if (!unfilterRow(filtered[0], filtered + 1, above, row, stride)) return false;
        above = row;
    }
    return true;
}

bool isType(const unsigned char* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

bool isLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The values of the ancillary chunks of a fixed length, for 8-bit RGBA.
bool significantBitsFit(const unsigned char* d) {
    return std::all_of(d, d + 4, [](unsigned char bits) { return bits >= 1 && bits <= 8; });
}
bool renderingIntentFits(const unsigned char* d) { return d[0] <= 3; }
bool backgroundFits(const unsigned char* d) { return d[0] == 0 && d[2] == 0 && d[4] == 0; }  // 16-bit, of 8-bit samples
bool unitFits(const unsigned char* d) { return d[8] <= 1; }                                  // unknown or metre
bool timeFits(const unsigned char* d) {
    return d[2] >= 1 && d[2] <= 12 && d[3] >= 1 && d[3] <= 31 && d[4] <= 23 && d[5] <= 59 && d[6] <= 60;
}

// Where an ancillary chunk of a known kind may lie in a file of 8-bit RGBA,
// whether it may come again, its length (0: any) and what its values may be
// (null: anything). Ancillary chunks of other kinds are skipped wherever
// they lie, as any PNG reader may.
enum class Place { beforePalette, afterPalette, beforePixels, anywhere };
struct KnownChunk {
    char type[5];
    Place place;
    bool repeats;
    std::uint32_t length;
    bool (*valuesFit)(const unsigned char* data);
};
constexpr KnownChunk kKnownChunks[] = {
    {"cHRM", Place::beforePalette, false, 32, nullptr},
    {"gAMA", Place::beforePalette, false, 4, nullptr},
    {"iCCP", Place::beforePalette, false, 0, nullptr},
    {"sBIT", Place::beforePalette, false, 4, significantBitsFit},
    {"sRGB", Place::beforePalette, false, 1, renderingIntentFits},
    {"bKGD", Place::afterPalette, false, 6, backgroundFits},
    {"hIST", Place::afterPalette, false, 0, nullptr},
    {"pHYs", Place::beforePixels, false, 9, unitFits},
    {"sPLT", Place::beforePixels, true, 0, nullptr},
    {"eXIf", Place::anywhere, false, 0, nullptr},
    {"tIME", Place::anywhere, false, 7, timeFits},
    {"tEXt", Place::anywhere, true, 0, nullptr},
    {"zTXt", Place::anywhere, true, 0, nullptr},
    {"iTXt", Place::anywhere, true, 0, nullptr},
};

// What a walk over the chunks has met so far.
struct ChunksMet {
    std::uint32_t paletteEntries = 0;
    bool pixels = false, pixelsEnded = false, afterPalette = false;
    std::uint32_t known = 0;  // a bit for each of kKnownChunks
};

// Whether an ancillary chunk may lie where it does, for what came before,
// and holds what it may.
bool ancillaryFits(const unsigned char* type, const unsigned char* data, std::uint32_t length, ChunksMet& met) {
    if (isType(type, "tRNS")) return false;  // no transparent colour where there is an alpha channel
    for (std::size_t i = 0; i < std::size(kKnownChunks); ++i) {
        const KnownChunk& known = kKnownChunks[i];
        if (!isType(type, known.type)) continue;
        const std::uint32_t bit = 1u << i;
        if ((met.known & bit) && !known.repeats) return false;
        met.known |= bit;
        if (known.length != 0 && length != known.length) return false;
        if (known.valuesFit && !known.valuesFit(data)) return false;
        if (isType(type, "hIST") && (met.paletteEntries == 0 || length != 2 * met.paletteEntries)) return false;
        switch (known.place) {
            case Place::beforePalette: return met.paletteEntries == 0 && !met.pixels;
            case Place::afterPalette: met.afterPalette = true; return !met.pixels;
            case Place::beforePixels: return !met.pixels;
            case Place::anywhere: return true;
        }
    }
    return true;
}

// The header's size, and the zlib stream the IDAT chunks hold, of an 8-bit
// RGBA PNG, not interlaced, each of whose chunks is whole and where a PNG
// file may have it; false for any other file.
bool readChunks(const unsigned char* file, std::size_t size, std::uint32_t& width, std::uint32_t& height,
                std::vector<unsigned char>& compressed) {
    if (size < sizeof kSignature || std::memcmp(file, kSignature, sizeof kSignature) != 0) return false;
    ChunksMet met;
    for (std::size_t at = sizeof kSignature;;) {
        if (size - at < 12) return false;
        const std::uint32_t length = bigEndian(&file[at]);
        if (length > kLongestChunk || length > size - at - 12) return false;
        const unsigned char* type = &file[at + 4];
        const unsigned char* data = type + 4;
        // Letters only, the third in upper case.
        if (!std::all_of(type, type + 4, isLetter) || (type[2] & 0x20) != 0) return false;
        if (libdeflate_crc32(0, type, length + 4) != bigEndian(data + length)) return false;
        const bool first = at == sizeof kSignature;
        at += std::size_t(length) + 12;
        if (first != isType(type, "IHDR")) return false;  // the header comes first, and once
        if (isType(type, "IDAT")) {
            if (met.pixelsEnded) return false;  // IDAT chunks follow one another
            met.pixels = true;
            compressed.insert(compressed.end(), data, data + length);
            continue;
        }
        met.pixelsEnded = met.pixels;
        if (first) {
            // 8-bit RGBA, deflate, the standard filters, not interlaced.
            if (length != 13 || data[8] != 8 || data[9] != 6 || data[10] != 0 || data[11] != 0 || data[12] != 0)
                return false;
            width = bigEndian(data);
            height = bigEndian(data + 4);
            if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return false;
        } else if (isType(type, "IEND")) {
            return length == 0 && met.pixels;
        } else if (isType(type, "PLTE")) {
            // A suggested palette, of 1 to 256 colours, ahead of what refers to it.
            if (met.paletteEntries != 0 || met.pixels || met.afterPalette || length == 0 || length % 3 != 0 ||
                length > 3 * 256)
                return false;
            met.paletteEntries = length / 3;
        } else if ((type[0] & 0x20) == 0 || !ancillaryFits(type, data, length, met)) {
            return false;  // a critical chunk of a kind this decoder does not read, or one out of its place
        }
    }
}

}  // namespace

SDL_Surface* decodeRgbaPng(const std::string& path) {
    std::vector<unsigned char> file;
    return readFile(path, file) ? decodeRgbaPng(file.data(), file.size()) : nullptr;
}

SDL_Surface* decodeRgbaPng(const unsigned char* file, std::size_t fileSize) {
    std::uint32_t width = 0, height = 0;
    std::vector<unsigned char> compressed;
    if (!readChunks(file, fileSize, width, height, compressed)) return nullptr;

    // One block of memory: inflated into, unfiltered where it lies and
    // handed to the surface, as touching fresh memory is much of the time.
    const std::size_t stride = std::size_t(width) * kPixelBytes, size = (stride + 1) * height;
    std::unique_ptr<unsigned char, decltype(&SDL_free)> pixels(static_cast<unsigned char*>(SDL_malloc(size)), SDL_free);
    libdeflate_decompressor* inflater = pixels ? libdeflate_alloc_decompressor() : nullptr;
    if (!inflater) return nullptr;
    std::size_t consumed = 0, produced = 0;
    const libdeflate_result inflated = libdeflate_zlib_decompress_ex(inflater, compressed.data(), compressed.size(),
                                                                     pixels.get(), size, &consumed, &produced);
    libdeflate_free_decompressor(inflater);
    // The zlib stream is all the IDAT chunks hold, and holds every row.
    if (inflated != LIBDEFLATE_SUCCESS || consumed != compressed.size() || produced != size ||
        !unfilterInPlace(pixels.get(), height, stride))
        return nullptr;

    unsigned char* owned = pixels.release();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(owned, int(width), int(height), 32, int(stride),
                                                              SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        SDL_free(owned);
        return nullptr;
    }
    surface->flags &= ~Uint32(SDL_PREALLOC);  // the surface frees the pixels with SDL_free, as its own
    return surface;
}

SDL_Surface* loadPicture(const std::string& path) {
    if (SDL_Surface* fast = decodeRgbaPng(path)) return fast;
    return IMG_Load(path.c_str());
}

}  // namespace engine
