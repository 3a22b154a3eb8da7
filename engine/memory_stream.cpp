/*
 * Builds an SDL_RWops whose callbacks work on a caller's std::string: its address travels in
 * hidden.unknown.data1, and its length serves as both the stream's size and its position.
 */
#include "memory_stream.h"

#include <SDL.h>

#include <new>

namespace engine {
namespace {

std::string& bytesOf(SDL_RWops* stream) { return *static_cast<std::string*>(stream->hidden.unknown.data1); }

size_t SDLCALL append(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    // The exception has to stop here, as SDL's C code is the caller.
    try {
        bytesOf(stream).append(static_cast<const char*>(data), size * count);
    } catch (const std::bad_alloc&) {
        SDL_OutOfMemory();
        return 0;  // the encoder sees a failed write
    }
    // SDL counts whole items written, not bytes.
    return count;
}

Sint64 SDLCALL sizeOf(SDL_RWops* stream) { return Sint64(bytesOf(stream).size()); }

// Only where it stands can be asked: the stream never goes back.
Sint64 SDLCALL seek(SDL_RWops* stream, Sint64 offset, int whence) {
    // Each write lands at the end, so the current position and the end are the same; SDL_RWtell
    // asks with offset 0.
    if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return sizeOf(stream);
    return SDL_SetError("an appending stream cannot seek");
}

size_t SDLCALL readNothing(SDL_RWops*, void*, size_t, size_t) {
    SDL_SetError("an appending stream cannot be read");
    return 0;
}

int SDLCALL close(SDL_RWops* stream) {
    // Frees only the stream; the string stays the caller's.
    SDL_FreeRW(stream);
    return 0;
}

}  // namespace

SDL_RWops* appendingStream(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = sizeOf;
    stream->seek = seek;
    stream->read = readNothing;
    stream->write = append;
    stream->close = close;
    return stream;
}

}  // namespace engine
