#include "capture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>

#include "engine.h"

namespace engine {

const char* Capture::pictureExtension() { return ".jpg"; }

bool Capture::writePicture(SDL_Surface* surface, const std::string& path) {
    // High-quality JPEG: a parent keeps it, and it encodes within a frame budget.
    return surface && IMG_SaveJPG(surface, path.c_str(), 95) == 0;
}

bool Capture::saveJpeg(const Image& image, const std::string& path, int quality) {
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
        // Written aside, then linked in: link never replaces, so no picture is overwritten.
        const std::string part = Files::join(folders.pictures, ".saving" + std::string(pictureExtension()));
        if (writePicture(surface, part)) {
            for (int attempt = 0; attempt < 100 && !result.saved; ++attempt) {
                const std::string path = engine_.files().newPicturePath(pictureExtension());
                if (::link(part.c_str(), path.c_str()) == 0) {
                    result.saved = true;
                    result.path = path;
                } else if (errno != EEXIST) {
                    break;
                }
            }
        }
        std::remove(part.c_str());
    }
    if (!result.saved) engine_.console().print("picture not saved to " + folders.pictures);
    result.image = Image::fromSurface(surface, kDesignWidth, kDesignHeight);
    result.image->setPosition(kDesignWidth / 2, kDesignHeight / 2);
    if (Scene* scene = engine_.scenes().currentScene(); scene && scene->view()) scene->view()->insert(result.image);
    return result;
}

std::shared_ptr<Image> Capture::bounds(double xMin, double yMin, double xMax, double yMax) {
    SDL_Surface* full = engine_.renderer().renderToSurface(engine_.stage(false));
    if (!full) return nullptr;
    SDL_Rect r{int(std::floor(std::max(0.0, xMin))), int(std::floor(std::max(0.0, yMin))), 0, 0};
    r.w = std::max(1, int(std::ceil(std::min(kDesignWidth, xMax))) - r.x);
    r.h = std::max(1, int(std::ceil(std::min(kDesignHeight, yMax))) - r.y);
    SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (part) SDL_BlitSurface(full, &r, part, nullptr);
    SDL_FreeSurface(full);
    if (!part) return nullptr;
    auto image = Image::fromSurface(part, r.w, r.h);
    image->setPosition(kDesignWidth / 2, kDesignHeight / 2);
    if (Scene* scene = engine_.scenes().currentScene(); scene && scene->view()) scene->view()->insert(image);
    return image;
}

}  // namespace engine
