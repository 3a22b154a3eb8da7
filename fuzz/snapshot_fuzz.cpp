// A page snapshot is a file the book did not write: its check and decoding
// over any bytes. Whatever decodes has the size the check found, within the
// sides a page takes.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "capture/snapshot_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    SDL_Surface* picture = book::decodeSnapshotPicture(bytes);
    if (!picture) return 0;
    auto found = book::wholeJpegSize(bytes);
    if (!found) found = book::wholePngSize(bytes);
    if (!found || picture->w != found->width || picture->h != found->height || picture->w > book::kMaxSnapshotSide ||
        picture->h > book::kMaxSnapshotSide)
        std::abort();
    SDL_FreeSurface(picture);
    return 0;
}
