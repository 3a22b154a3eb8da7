#include "capture/snapshot_picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>

namespace book {
namespace {

unsigned bigEndian16(const std::uint8_t* p) { return unsigned(p[0]) << 8 | p[1]; }
std::uint32_t bigEndian32(const std::uint8_t* p) { return std::uint32_t(bigEndian16(p)) << 16 | bigEndian16(p + 2); }

bool isFrameMarker(std::uint8_t code) {  // SOF0..SOF15 but DHT, JPG and DAC
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}
bool isRestartMarker(std::uint8_t code) { return code >= 0xD0 && code <= 0xD7; }

bool fits(const PictureSize& size) {
    return size.width > 0 && size.height > 0 && size.width <= kMaxSnapshotSide && size.height <= kMaxSnapshotSide;
}

}  // namespace

std::optional<PictureSize> wholeJpegSize(const std::vector<std::uint8_t>& bytes) {
    const std::uint8_t* d = bytes.data();
    const std::size_t n = bytes.size();
    if (n < 4 || d[0] != 0xFF || d[1] != 0xD8) return std::nullopt;
    std::optional<PictureSize> size;
    bool scanned = false;
    for (std::size_t i = 2;;) {
        if (i >= n || d[i] != 0xFF) return std::nullopt;
        while (i < n && d[i] == 0xFF) ++i;  // fill bytes before a marker
        if (i >= n) return std::nullopt;
        const std::uint8_t code = d[i++];
        if (code == 0xD9) return scanned ? size : std::nullopt;
        if (isRestartMarker(code) || code == 0x01) continue;  // markers without a segment
        if (n - i < 2) return std::nullopt;
        const std::size_t length = bigEndian16(d + i);
        if (length < 2 || n - i < length) return std::nullopt;
        if (isFrameMarker(code)) {
            if (size || length < 7) return std::nullopt;  // the decoder refuses a second frame header too
            size = PictureSize{int(bigEndian16(d + i + 5)), int(bigEndian16(d + i + 3))};
        }
        i += length;
        if (code != 0xDA) continue;
        // The scan's coded data runs to the next marker that is not a restart.
        scanned = true;
        while (i + 1 < n && !(d[i] == 0xFF && d[i + 1] != 0x00 && !isRestartMarker(d[i + 1]))) ++i;
        if (i + 1 >= n) return std::nullopt;
    }
}

std::optional<PictureSize> wholePngSize(const std::vector<std::uint8_t>& bytes) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const std::uint8_t* d = bytes.data();
    const std::size_t n = bytes.size();
    // The signature, then IHDR (13 bytes of data) as the first chunk.
    if (n < 33 || !std::equal(kSignature, kSignature + 8, d) || bigEndian32(d + 8) != 13 ||
        !std::equal(d + 12, d + 16, "IHDR"))
        return std::nullopt;
    const std::uint32_t width = bigEndian32(d + 16), height = bigEndian32(d + 20);
    if (width > INT_MAX || height > INT_MAX) return std::nullopt;
    // Chunk by chunk (length, type, data, CRC) to the end chunk.
    for (std::size_t i = 8; n - i >= 12;) {
        const std::uint32_t length = bigEndian32(d + i);
        if (length > n - i - 12) return std::nullopt;
        if (std::equal(d + i + 4, d + i + 8, "IEND")) return PictureSize{int(width), int(height)};
        i += 12 + std::size_t(length);
    }
    return std::nullopt;
}

SDL_Surface* decodeSnapshotPicture(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() > kMaxSnapshotBytes) return nullptr;
    const char* type = "JPG";
    std::optional<PictureSize> size = wholeJpegSize(bytes);
    if (!size) {
        type = "PNG";
        size = wholePngSize(bytes);
    }
    if (!size || !fits(*size)) return nullptr;
    SDL_RWops* data = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    return data ? IMG_LoadTyped_RW(data, 1, type) : nullptr;
}

}  // namespace book
