// The engine's PNG decoder against SDL_image, on any bytes: whatever the
// decoder reads, SDL_image reads too, to the same size, pixel format and
// pixels, and its chunks lie as a PNG file's may. Any difference aborts.
//
// Most changes to a PNG break a CRC or the zlib stream, and both readers
// refuse those at once: the mutator mends the CRCs after most changes, and
// for some changes the inflated rows instead of the stream.
#include <SDL.h>
#include <SDL_image.h>
#include <libdeflate.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/png_decoder.h"

// libFuzzer's own changes; absent where the inputs are only replayed, where
// the mutator is never called either.
extern "C" __attribute__((weak)) std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size,
                                                              std::size_t maxSize);

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kSignatureSize = 8;
// SDL_image clears a surface of the size the header gives before a row is
// read, so a few bytes could ask for a gigabyte.
constexpr std::uint64_t kLargestPicture = 1u << 20;
constexpr std::size_t kLargestRows = 1u << 20;

std::uint32_t bigEndian(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

void putBigEndian(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

bool isLetter(std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A letter for each chunk up to IEND: H the header, P a palette, D pixels, E
// the end, a an ancillary chunk, X any other (a critical chunk of another
// kind, a transparent colour, an end with data). Empty when a chunk is cut
// short, has a wrong CRC, or a type of other than letters or with the third
// in lower case.
std::string chunkLetters(const std::uint8_t* data, std::size_t size) {
    std::string letters;
    for (std::size_t at = kSignatureSize; size >= at + 12;) {
        const std::uint32_t length = bigEndian(data + at);
        const std::uint8_t* type = data + at + 4;
        if (length > size - at - 12 || !std::all_of(type, type + 4, isLetter) || (type[2] & 0x20) != 0 ||
            libdeflate_crc32(0, type, length + 4) != bigEndian(type + 4 + length))
            return {};
        const std::string name(type, type + 4);
        if (name == "IEND") return letters + (length == 0 ? 'E' : 'X');
        const bool ancillary = (type[0] & 0x20) != 0 && name != "tRNS";
        letters += name == "IHDR" ? 'H' : name == "PLTE" ? 'P' : name == "IDAT" ? 'D' : ancillary ? 'a' : 'X';
        at += 12 + std::size_t(length);
    }
    return {};
}

// The header first, at most one palette and before the pixels, the IDAT
// chunks one after another, nothing unknown and critical, the end last.
bool inOrder(const std::string& letters) {
    const auto pixels = letters.find('D'), palette = letters.find('P');
    return letters.size() >= 3 && letters.front() == 'H' && letters.back() == 'E' &&
           std::count(letters.begin(), letters.end(), 'H') == 1 &&
           std::count(letters.begin(), letters.end(), 'P') <= 1 && letters.find('X') == std::string::npos &&
           pixels != std::string::npos && letters.find_first_not_of('D', pixels) > letters.rfind('D') &&
           (palette == std::string::npos || palette < pixels);
}

bool samePicture(const SDL_Surface* a, const SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
    const std::size_t row = std::size_t(a->w) * a->format->BytesPerPixel;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const std::uint8_t*>(a->pixels) + std::size_t(y) * std::size_t(a->pitch),
                        static_cast<const std::uint8_t*>(b->pixels) + std::size_t(y) * std::size_t(b->pitch), row) != 0)
            return false;
    return true;
}

bool tooLarge(const std::uint8_t* data, std::size_t size) {
    return size >= 24 && std::memcmp(data + 12, "IHDR", 4) == 0 &&
           std::uint64_t(bigEndian(data + 16)) * bigEndian(data + 20) > kLargestPicture;
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "png_fuzz: %s\n", what);
    std::abort();
}

// Writes the CRC of every whole chunk again.
void mendCrcs(std::uint8_t* data, std::size_t size) {
    for (std::size_t at = kSignatureSize; size >= at + 12;) {
        const std::uint32_t length = bigEndian(data + at);
        if (length > size - at - 12) return;
        putBigEndian(data + at + 8 + length, libdeflate_crc32(0, data + at + 4, length + 4));
        at += 12 + std::size_t(length);
    }
}

// The file with the rows its IDAT chunks inflate to changed, deflated again
// at a level of the seed's into one IDAT chunk where the first was, every
// CRC right. Empty when there are no rows to change.
Bytes withChangedRows(const std::uint8_t* data, std::size_t size, unsigned seed) {
    Bytes before, stream, after;
    std::size_t at = kSignatureSize;
    for (; size >= at + 12; at += 12 + std::size_t(bigEndian(data + at))) {
        const std::uint32_t length = bigEndian(data + at);
        if (length > size - at - 12) break;
        const std::uint8_t *chunk = data + at, *end = chunk + 12 + length;
        if (std::memcmp(chunk + 4, "IDAT", 4) == 0) {
            stream.insert(stream.end(), chunk + 8, end - 4);
        } else {
            Bytes& part = stream.empty() ? before : after;
            part.insert(part.end(), chunk, end);
        }
    }
    if (stream.empty()) return {};
    after.insert(after.end(), data + at, data + size);  // what is not a whole chunk, as it was

    Bytes rows(kLargestRows);
    std::size_t inflated = 0;
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    const libdeflate_result result = libdeflate_zlib_decompress(inflater, stream.data(), stream.size(), rows.data(),
                                                                rows.size(), &inflated);
    libdeflate_free_decompressor(inflater);
    if (result != LIBDEFLATE_SUCCESS || inflated == 0 || inflated > rows.size() / 2) return {};
    rows.resize(LLVMFuzzerMutate(rows.data(), inflated, 2 * inflated));

    libdeflate_compressor* deflater = libdeflate_alloc_compressor(int(seed % 13));
    Bytes idat(12 + libdeflate_zlib_compress_bound(deflater, rows.size()));
    const std::size_t deflated = libdeflate_zlib_compress(deflater, rows.data(), rows.size(), &idat[8],
                                                          idat.size() - 12);
    libdeflate_free_compressor(deflater);
    if (deflated == 0) return {};
    idat.resize(12 + deflated);
    putBigEndian(&idat[0], std::uint32_t(deflated));
    std::memcpy(&idat[4], "IDAT", 4);

    Bytes file(data, data + kSignatureSize);
    for (const Bytes* part : {&before, &idat, &after}) file.insert(file.end(), part->begin(), part->end());
    mendCrcs(file.data(), file.size());
    return file;
}

}  // namespace

// SDL_image reads only what the decoder read: on what it refuses SDL_image
// may take many seconds, crediting a chunk of a gigabyte the file lacks.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (tooLarge(data, size)) return 0;
    SDL_Surface* decoded = engine::decodeRgbaPng(data, size);
    if (!decoded) return 0;
    SDL_RWops* stream = SDL_RWFromConstMem(data, int(size));
    SDL_Surface* reference = IMG_LoadPNG_RW(stream);
    SDL_RWclose(stream);
    if (!reference) fail("the decoder read a file SDL_image refuses");
    if (!samePicture(decoded, reference)) fail("the decoder and SDL_image read different pictures");
    if (!inOrder(chunkLetters(data, size))) fail("the decoder read a file whose chunks a PNG may not have");
    SDL_FreeSurface(decoded);
    SDL_FreeSurface(reference);
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    switch (seed % 4) {
        case 0: return LLVMFuzzerMutate(data, size, maxSize);  // CRCs and streams broken too
        case 1: {
            const Bytes changed = withChangedRows(data, size, seed / 4);
            if (!changed.empty() && changed.size() <= maxSize) {
                std::memcpy(data, changed.data(), changed.size());
                return changed.size();
            }
            [[fallthrough]];
        }
        default: {
            const std::size_t changed = LLVMFuzzerMutate(data, size, maxSize);
            mendCrcs(data, changed);
            return changed;
        }
    }
}
