#pragma once
#include <string>

struct SDL_Surface;

namespace engine {

// Decodes the kind of PNG file every picture of the book is, 8-bit RGBA and
// not interlaced, into the very surface SDL_image makes of it (ABGR8888), in
// a fraction of its time: its inflating is the slow part of showing a page.
// Null for any other kind of PNG, or a damaged file: SDL_image reads those.
SDL_Surface* decodeRgbaPng(const std::string& path);

// decodeRgbaPng, else SDL_image; null when neither can read the file.
SDL_Surface* loadPicture(const std::string& path);

}  // namespace engine
