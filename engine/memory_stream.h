#pragma once
#include <string>

struct SDL_RWops;

namespace engine {

// A write-only SDL stream that appends everything written to it to bytes,
// so an encoder's output can be checked and written out in one piece.
// SDL_RWclose frees it; bytes must outlive it.
SDL_RWops* appendingStream(std::string& bytes);

}  // namespace engine
