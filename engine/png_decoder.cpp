#include "png_decoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <libdeflate.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

namespace engine {
namespace {

constexpr unsigned char kSignature[8] = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
constexpr std::uint32_t kLargestSide = 16384;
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
// up packed from the start of the same memory.
bool unfilterInPlace(unsigned char* data, std::uint32_t height, std::size_t stride) {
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

}  // namespace

SDL_Surface* decodeRgbaPng(const std::string& path) {
    std::vector<unsigned char> file;
    if (!readFile(path, file) || file.size() < sizeof kSignature ||
        std::memcmp(file.data(), kSignature, sizeof kSignature) != 0)
        return nullptr;
    std::uint32_t width = 0, height = 0;
    std::vector<unsigned char> compressed;
    for (std::size_t at = sizeof kSignature;;) {
        if (file.size() - at < 12) return nullptr;
        const std::uint32_t length = bigEndian(&file[at]);
        if (length > file.size() - at - 12) return nullptr;
        const unsigned char* type = &file[at + 4];
        const unsigned char* data = type + 4;
        if (libdeflate_crc32(0, type, length + 4) != bigEndian(data + length)) return nullptr;
        at += std::size_t(length) + 12;
        if (std::memcmp(type, "IHDR", 4) == 0) {
            // 8-bit RGBA, deflate, the standard filters, not interlaced.
            if (width != 0 || length != 13 || data[8] != 8 || data[9] != 6 || data[10] != 0 || data[11] != 0 ||
                data[12] != 0)
                return nullptr;
            width = bigEndian(data);
            height = bigEndian(data + 4);
            if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return nullptr;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            if (width == 0) return nullptr;
            compressed.insert(compressed.end(), data, data + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        } else if ((type[0] & 0x20) == 0) {
            return nullptr;  // a critical chunk of a kind this decoder does not read
        }
    }
    if (width == 0 || compressed.empty()) return nullptr;

    // One block of memory: inflated into, unfiltered where it lies and
    // handed to the surface, as touching fresh memory is much of the time.
    const std::size_t stride = std::size_t(width) * kPixelBytes, size = (stride + 1) * height;
    std::unique_ptr<unsigned char, decltype(&SDL_free)> pixels(static_cast<unsigned char*>(SDL_malloc(size)), SDL_free);
    libdeflate_decompressor* inflater = pixels ? libdeflate_alloc_decompressor() : nullptr;
    if (!inflater) return nullptr;
    std::size_t produced = 0;
    const libdeflate_result inflated = libdeflate_zlib_decompress(inflater, compressed.data(), compressed.size(),
                                                                  pixels.get(), size, &produced);
    libdeflate_free_decompressor(inflater);
    if (inflated != LIBDEFLATE_SUCCESS || produced != size || !unfilterInPlace(pixels.get(), height, stride))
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
