#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct SDL_Surface;

namespace book {

// What a snapshot file may hold to be shown: a whole JPEG or PNG of a size a
// page can take, whose decoding does a bounded amount of work. Anything else
// counts as no snapshot at all.
constexpr std::size_t kMaxSnapshotBytes = 32u << 20;
constexpr int kMaxSnapshotSide = 4096;
// libjpeg walks every block of the picture once for each scan, even a scan
// without data; its own progressions take at most 18.
constexpr int kMaxSnapshotScans = 32;
// What libpng inflates and keeps of the compressed text and colour profiles
// ahead of the pixels, all together: as much as it takes of a single one.
constexpr std::size_t kMaxSnapshotTextBytes = 8'000'000;

struct PictureSize {
    int width, height;
};

// The picture's size from its header, when every part of the file up to its
// end marker (JPEG) or end chunk (PNG) is there, read as its decoder reads
// it, and the size a page can take; nothing otherwise.
// JPEG: the markers must be the ones libjpeg finds, so that the frame header
// and the scans counted are the ones it decodes: stray bytes or FF 00 between
// segments (libjpeg skips them, and whatever marker they hide), a second
// start of image, a marker without a segment outside the coded data or one
// libjpeg does not decode make no JPEG; nor do more than kMaxSnapshotScans
// scans.
// PNG: the pixels' stream must inflate to exactly what the header's size,
// depth and interlacing take (libpng inflates whatever follows as well), and
// the compressed text and profiles ahead of it to kMaxSnapshotTextBytes.
std::optional<PictureSize> wholeJpegSize(const std::vector<std::uint8_t>& bytes);
std::optional<PictureSize> wholePngSize(const std::vector<std::uint8_t>& bytes);

// The decoded picture (the caller frees it), or null for a file that is cut
// off, too large, of another kind or not decodable. The size and the work
// are checked before any pixel is decoded, and only the decoder of the kind
// the check found reads the file: SDL_image would guess the kind from the
// content, an SVG's among them.
SDL_Surface* decodeSnapshotPicture(const std::vector<std::uint8_t>& bytes);

}  // namespace book
