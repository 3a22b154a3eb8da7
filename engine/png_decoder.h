#pragma once
#include <cstddef>
#include <string>

struct SDL_Surface;

namespace engine {

// Decodes the kind of PNG file every picture of the book is, 8-bit RGBA and
// not interlaced, into the very surface SDL_image makes of it (ABGR8888), in
// a fraction of its time: its inflating is the slow part of showing a page.
// Null for any other kind of PNG, a damaged file, or one with a chunk that
// a PNG file may not have where it lies: SDL_image reads those it can.
SDL_Surface* decodeRgbaPng(const std::string& path);
// The same from the bytes of a file.
SDL_Surface* decodeRgbaPng(const unsigned char* file, std::size_t size);

// decodeRgbaPng, else SDL_image; null when neither can read the file.
SDL_Surface* loadPicture(const std::string& path);

}  // namespace engine
