#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct SDL_Surface;

namespace book {

// What a snapshot file may hold to be shown: a whole JPEG or PNG of a size a
// page can take. Anything else counts as no snapshot at all.
constexpr std::size_t kMaxSnapshotBytes = 32u << 20;
constexpr int kMaxSnapshotSide = 4096;

struct PictureSize {
    int width, height;
};

// The picture's size from its header, when every part of the file up to its
// end marker (JPEG) or end chunk (PNG) is there; nothing otherwise.
std::optional<PictureSize> wholeJpegSize(const std::vector<std::uint8_t>& bytes);
std::optional<PictureSize> wholePngSize(const std::vector<std::uint8_t>& bytes);

// The decoded picture (the caller frees it), or null for a file that is cut
// off, too large, of another kind or not decodable. The size is checked
// before any pixel is decoded.
SDL_Surface* decodeSnapshotPicture(const std::vector<std::uint8_t>& bytes);

}  // namespace book
