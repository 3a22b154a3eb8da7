#include "capture/snapshot_picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <span>

#include "capture/inflated_count.h"

namespace book {
namespace {

unsigned bigEndian16(const std::uint8_t* p) { return unsigned(p[0]) << 8 | p[1]; }
std::uint32_t bigEndian32(const std::uint8_t* p) { return std::uint32_t(bigEndian16(p)) << 16 | bigEndian16(p + 2); }

bool fits(const PictureSize& size) {
    return size.width > 0 && size.height > 0 && size.width <= kMaxSnapshotSide && size.height <= kMaxSnapshotSide;
}

// The frames libjpeg decodes (SOF0, 1, 2, 9 and 10); it refuses the others.
bool isDecodedFrame(std::uint8_t code) {
    return code == 0xC0 || code == 0xC1 || code == 0xC2 || code == 0xC9 || code == 0xCA;
}
// The other segments libjpeg reads or skips by their length: DHT, DAC, DQT, DNL, DRI, APPn, COM.
bool isOtherSegment(std::uint8_t code) {
    return code == 0xC4 || code == 0xCC || (code >= 0xDB && code <= 0xDD) || (code >= 0xE0 && code <= 0xEF) ||
           code == 0xFE;
}
bool isRestartMarker(std::uint8_t code) { return code >= 0xD0 && code <= 0xD7; }

bool isChunk(const std::uint8_t* type, const char (&name)[5]) { return std::equal(type, type + 4, name); }

// The bits of a pixel for a valid pair of PNG depth and colour type, 0 for any other.
unsigned pngPixelBits(unsigned depth, unsigned colourType) {
    const bool low = depth == 1 || depth == 2 || depth == 4, high = depth == 8 || depth == 16;
    switch (colourType) {
        case 0: return low || high ? depth : 0;
        case 3: return low || depth == 8 ? depth : 0;
        case 2: return high ? 3 * depth : 0;
        case 4: return high ? 2 * depth : 0;
        case 6: return high ? 4 * depth : 0;
        default: return 0;
    }
}

// The bytes the pixels inflate to: every row of every pass that has pixels,
// each with its filter byte.
std::size_t pngPixelBytes(PictureSize size, unsigned pixelBits, bool interlaced) {
    struct Pass {
        int x, y, stepX, stepY;
    };
    static constexpr Pass kWhole[] = {{0, 0, 1, 1}};
    static constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                      {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    const auto passes = interlaced ? std::span<const Pass>(kAdam7) : std::span<const Pass>(kWhole);
    std::size_t bytes = 0;
    for (const Pass& pass : passes) {
        const int width = size.width > pass.x ? (size.width - pass.x + pass.stepX - 1) / pass.stepX : 0;
        const int height = size.height > pass.y ? (size.height - pass.y + pass.stepY - 1) / pass.stepY : 0;
        if (width > 0 && height > 0) bytes += std::size_t(height) * (1 + (std::size_t(width) * pixelBits + 7) / 8);
    }
    return bytes;
}

// A zTXt, iTXt or iCCP chunk ahead of the pixels, inflated where libpng
// inflates it (after a keyword of 1 to 79 bytes and its 0, the compression
// method 0 and, in an iTXt, a language tag and a translated keyword) out of
// what is left for them all. False for one that goes over, is damaged or
// that libpng might read otherwise.
bool countCompressedText(const std::uint8_t* type, const std::uint8_t* data, std::size_t length, std::size_t& left) {
    const bool international = isChunk(type, "iTXt");
    if (!international && !isChunk(type, "zTXt") && !isChunk(type, "iCCP")) return true;
    const std::uint8_t* end = data + length;
    std::size_t at = std::size_t(std::find(data, data + std::min<std::size_t>(length, 80), 0) - data);
    if (at < 1 || at > 79 || length < at + 3) return false;
    if (international) {
        if (data[at + 1] == 0) return true;  // kept as it is
        if (data[at + 1] != 1 || data[at + 2] != 0) return false;
        at += 3;
        for (int field = 0; field < 2 && at < length; ++field)
            at = std::size_t(std::find(data + at, end, 0) - data) + 1;
        if (at >= length) return false;
    } else {
        if (data[at + 1] != 0) return false;
        at += 2;
    }
    InflatedCount text(left);
    if (!text.feed(data + at, length - at)) return false;
    left -= text.count();
    return true;
}

}  // namespace

std::optional<PictureSize> wholeJpegSize(const std::vector<std::uint8_t>& bytes) {
    const std::uint8_t* d = bytes.data();
    const std::size_t n = bytes.size();
    if (n < 4 || d[0] != 0xFF || d[1] != 0xD8) return std::nullopt;
    std::optional<PictureSize> size;
    int scans = 0;
    for (std::size_t i = 2;;) {
        // Between segments a marker must follow at once: libjpeg skips any
        // other bytes there, FF 00 among them, and would find a marker they
        // hide where this walk did not.
        if (i >= n || d[i] != 0xFF) return std::nullopt;
        while (i < n && d[i] == 0xFF) ++i;  // fill bytes before a marker
        if (i >= n) return std::nullopt;
        const std::uint8_t code = d[i++];
        if (code == 0xD9) return scans > 0 ? size : std::nullopt;
        const bool frame = isDecodedFrame(code), scan = code == 0xDA;
        if (!frame && !scan && !isOtherSegment(code)) return std::nullopt;
        if (n - i < 2) return std::nullopt;
        const std::size_t length = bigEndian16(d + i);
        if (length < 2 || n - i < length) return std::nullopt;
        if (frame) {
            // One frame header, as long as its components make it: libjpeg refuses a second or any other length.
            if (size || length < 8 || length != 8 + 3 * std::size_t(d[i + 7])) return std::nullopt;
            size = PictureSize{int(bigEndian16(d + i + 5)), int(bigEndian16(d + i + 3))};
            if (!fits(*size)) return std::nullopt;
        }
        i += length;
        if (!scan) continue;
        if (!size || ++scans > kMaxSnapshotScans) return std::nullopt;
        // The coded data runs to the next marker. FF 00 is a byte of it and a
        // restart marker a step in it, either after any fill bytes.
        for (;;) {
            i = std::size_t(std::find(d + i, d + n, 0xFF) - d);
            const std::size_t marker = i;
            while (i < n && d[i] == 0xFF) ++i;
            if (i >= n) return std::nullopt;
            if (d[i] != 0x00 && !isRestartMarker(d[i])) {
                i = marker;
                break;
            }
            ++i;
        }
    }
}

std::optional<PictureSize> wholePngSize(const std::vector<std::uint8_t>& bytes) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const std::uint8_t* d = bytes.data();
    const std::size_t n = bytes.size();
    // The signature, then IHDR (13 bytes of data) as the first chunk.
    if (n < 33 || !std::equal(kSignature, kSignature + 8, d) || bigEndian32(d + 8) != 13 || !isChunk(d + 12, "IHDR"))
        return std::nullopt;
    const std::uint32_t width = bigEndian32(d + 16), height = bigEndian32(d + 20);
    if (width > std::uint32_t(kMaxSnapshotSide) || height > std::uint32_t(kMaxSnapshotSide)) return std::nullopt;
    const PictureSize size{int(width), int(height)};
    const unsigned pixelBits = pngPixelBits(d[24], d[25]);
    if (!fits(size) || pixelBits == 0 || d[26] != 0 || d[27] != 0 || d[28] > 1) return std::nullopt;

    // The pixels are the first run of IDAT chunks; libpng reads no chunk after it.
    const std::size_t pixelBytes = pngPixelBytes(size, pixelBits, d[28] == 1);
    InflatedCount pixels(pixelBytes);
    enum class Pixels { ahead, inflating, done } state = Pixels::ahead;
    std::size_t textLeft = kMaxSnapshotTextBytes;
    // Chunk by chunk (length, type, data, CRC) to the end chunk.
    for (std::size_t i = 8; n - i >= 12;) {
        const std::uint32_t length = bigEndian32(d + i);
        if (length > n - i - 12) return std::nullopt;
        const std::uint8_t *type = d + i + 4, *data = d + i + 8;
        if (isChunk(type, "IDAT") && state != Pixels::done) {
            state = Pixels::inflating;
            if (!pixels.feed(data, length)) return std::nullopt;
        } else {
            if (state == Pixels::inflating) {
                if (!pixels.ended() || pixels.count() != pixelBytes) return std::nullopt;
                state = Pixels::done;
            }
            if (state == Pixels::ahead && !countCompressedText(type, data, length, textLeft)) return std::nullopt;
            if (isChunk(type, "IEND")) return state == Pixels::done ? std::optional(size) : std::nullopt;
        }
        i += 12 + std::size_t(length);
    }
    return std::nullopt;
}

SDL_Surface* decodeSnapshotPicture(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() > kMaxSnapshotBytes) return nullptr;
    SDL_Surface* (*decode)(SDL_RWops*) = nullptr;
    if (wholeJpegSize(bytes)) decode = IMG_LoadJPG_RW;
    else if (wholePngSize(bytes)) decode = IMG_LoadPNG_RW;
    SDL_RWops* data = decode ? SDL_RWFromConstMem(bytes.data(), int(bytes.size())) : nullptr;
    if (!data) return nullptr;
    SDL_Surface* picture = decode(data);
    SDL_RWclose(data);
    return picture;
}

}  // namespace book
