#include "image_prefetch.h"

#include <SDL.h>

#include <cmath>

#include "png_decoder.h"

namespace engine {
namespace {

// The picture at scaleX x scaleY when that makes it smaller, filtered as the
// renderer scales a texture, so what the window shows stays the same.
SDL_Surface* shrunk(SDL_Surface* picture, double scaleX, double scaleY) {
    const int w = static_cast<int>(std::lround(picture->w * scaleX)),
              h = static_cast<int>(std::lround(picture->h * scaleY));
    if (w <= 0 || h <= 0 || w > picture->w || h > picture->h || (w == picture->w && h == picture->h)) return nullptr;
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, picture->format->format);
    if (small && SDL_SoftStretchLinear(picture, nullptr, small, nullptr) != 0) {
        SDL_FreeSurface(small);
        small = nullptr;
    }
    return small;
}

}  // namespace

ImagePrefetch::ImagePrefetch(const std::vector<std::string>& paths, double scaleX, double scaleY) {
    for (const auto& path : paths) decoded_[path] = {};
    worker_ = std::thread([this, scaleX, scaleY] {
        for (auto& [path, picture] : decoded_) {
            picture.whole = loadPicture(path);
            if (picture.whole) picture.atWindowSize = shrunk(picture.whole, scaleX, scaleY);
        }
        SDL_TLSCleanup();  // SDL's error text of this thread, which is not one of SDL's own
    });
}

ImagePrefetch::~ImagePrefetch() {
    finish();
    for (auto& [path, picture] : decoded_) {
        SDL_FreeSurface(picture.whole);
        SDL_FreeSurface(picture.atWindowSize);
    }
}

void ImagePrefetch::finish() {
    if (worker_.joinable()) worker_.join();
}

ImagePrefetch::Picture ImagePrefetch::take(const std::string& path) {
    if (decoded_.count(path) == 0) return {};
    finish();
    auto it = decoded_.find(path);
    const Picture picture = it->second;
    decoded_.erase(it);
    return picture;
}

}  // namespace engine
