#include "image_prefetch.h"

#include <SDL.h>

#include "png_decoder.h"

namespace engine {

ImagePrefetch::ImagePrefetch(const std::vector<std::string>& paths) {
    for (const auto& path : paths) decoded_[path] = nullptr;
    worker_ = std::thread([this] {
        for (auto& [path, surface] : decoded_) surface = loadPicture(path);
        SDL_TLSCleanup();  // SDL's error text of this thread, which is not one of SDL's own
    });
}

ImagePrefetch::~ImagePrefetch() {
    finish();
    for (auto& [path, surface] : decoded_)
        if (surface) SDL_FreeSurface(surface);
}

void ImagePrefetch::finish() {
    if (worker_.joinable()) worker_.join();
}

SDL_Surface* ImagePrefetch::take(const std::string& path) {
    if (decoded_.count(path) == 0) return nullptr;
    finish();
    auto it = decoded_.find(path);
    SDL_Surface* surface = it->second;
    decoded_.erase(it);
    return surface;
}

}  // namespace engine
