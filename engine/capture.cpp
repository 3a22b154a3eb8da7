/*
 * Renders the scenes to a surface and turns it into a JPEG, an on-screen image or both.
 * screenToLibrary encodes in memory before it writes a file, while bounds cuts out a rectangle and
 * writes none. Surfaces handed to Image::fromSurface belong to that image from then on; others are
 * freed here.
 */
#include "capture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine.h"
#include "memory_stream.h"
#include "new_file.h"

namespace engine {

const char* Capture::pictureExtension() { return ".jpg"; }

// The surface stays with the caller. The stream is closed by the save call, so only the bytes
// remain.
std::optional<std::string> Capture::encodePicture(SDL_Surface* surface) {
    if (!surface) return std::nullopt;
    std::string bytes;
    SDL_RWops* stream = appendingStream(bytes);
    if (!stream) return std::nullopt;
    // High-quality JPEG: a parent keeps it, and it encodes within a frame budget.
    if (IMG_SaveJPG_RW(surface, stream, /*freedst=*/1, 95) != 0 || bytes.empty()) return std::nullopt;
    return bytes;
}

bool Capture::saveJpeg(const Image& image, const std::string& path, int quality) {
    // An image that holds pixels is saved from them and keeps its surface; otherwise the picture
    // is loaded again from its path and that copy is freed below.
    if (image.surface()) return IMG_SaveJPG(image.surface(), path.c_str(), quality) == 0;
    SDL_Surface* loaded = IMG_Load(image.path().c_str());
    if (!loaded) return false;
    const bool ok = IMG_SaveJPG(loaded, path.c_str(), quality) == 0;
    SDL_FreeSurface(loaded);
    return ok;
}

CaptureResult Capture::screenToLibrary() {
    CaptureResult result;
    SDL_Surface* surface = engine_.renderer().renderToSurface(engine_.stage(false));
    if (!surface) return result;
    const auto& folders = engine_.files().folders();
    if (Files::makeFolders(folders.pictures, 0755)) {
        if (const auto bytes = encodePicture(surface)) {
            const auto freshPath = [this] { return engine_.files().newPicturePath(pictureExtension()); };
            if (auto path = writeNewFile(folders.pictures, *bytes, freshPath)) {
                result.saved = true;
                result.path = std::move(*path);
            }
        }
    }
    if (!result.saved) engine_.console().print("picture not saved to " + folders.pictures);
    // The image is made even when saving failed, so the caller still gets a picture. It takes over
    // the surface, which must not be freed here.
    result.image = Image::fromSurface(surface, kDesignWidth, kDesignHeight);
    result.image->setPosition(kDesignWidth / 2, kDesignHeight / 2);
    // Without a current scene that has a view, the image is only returned.
    if (Scene* scene = engine_.scenes().currentScene(); scene && scene->view()) scene->view()->insert(result.image);
    return result;
}

std::shared_ptr<Image> Capture::bounds(double xMin, double yMin, double xMax, double yMax) {
    SDL_Surface* full = engine_.renderer().renderToSurface(engine_.stage(false));
    if (!full) return nullptr;
    // Left and top round down, right and bottom round up, so partly covered units are included:
    // 10.4 to 20.2 gives x 10 and width 11. The size is at least 1 each way.
    SDL_Rect r{int(std::floor(std::max(0.0, xMin))), int(std::floor(std::max(0.0, yMin))), 0, 0};
    r.w = std::max(1, int(std::ceil(std::min(kDesignWidth, xMax))) - r.x);
    r.h = std::max(1, int(std::ceil(std::min(kDesignHeight, yMax))) - r.y);
    SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (part) SDL_BlitSurface(full, &r, part, nullptr);
    // Freed before part is checked, so a failed copy does not leak the full picture.
    SDL_FreeSurface(full);
    if (!part) return nullptr;
    auto image = Image::fromSurface(part, r.w, r.h);
    image->setPosition(kDesignWidth / 2, kDesignHeight / 2);
    if (Scene* scene = engine_.scenes().currentScene(); scene && scene->view()) scene->view()->insert(image);
    return image;
}

}  // namespace engine
