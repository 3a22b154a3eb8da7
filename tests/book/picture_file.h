/*
 * Reads a picture into plain memory so that tests can compare its pixels, lists the pictures in a
 * folder, and writes one-colour pictures. SDL surfaces are freed inside the functions that make
 * them, so a PictureFile holds only its size and a vector and can be copied freely. A failed load
 * shows as an empty picture, a failed write as false.
 */
#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// A picture file's pixels, for looking at what was saved.
struct PictureFile {
    struct Rgb {
        int r, g, b;
    };
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // ARGB, row by row

    explicit PictureFile(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return;
        // One 32-bit layout for every file format, which at() relies on when it shifts the
        // channels out.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        if (!argb) return;
        width = argb->w;
        height = argb->h;
        pixels.resize(std::size_t(width) * std::size_t(height));
        for (int y = 0; y < height; ++y) {
            // Rows are copied one at a time because a surface's pitch may be larger than width * 4
            // bytes.
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(argb->pixels) +
                                                                     y * argb->pitch);
            std::copy(row, row + width, pixels.begin() + std::ptrdiff_t(y) * width);
        }
        SDL_FreeSurface(argb);
    }
    bool empty() const { return pixels.empty(); }
    Rgb at(int x, int y) const {
        // x must stay below width: with a width of 2048, at(2048, 0) would read the first pixel of
        // row 1. Past the last pixel, or in an empty picture, it throws.
        const std::uint32_t p = pixels.at(std::size_t(y) * std::size_t(width) + std::size_t(x));
        // 0xFF102030 gives r 16, g 32, b 48; alpha is dropped.
        return {int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)};
    }
    static bool near(const Rgb& a, const Rgb& b, int tolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
};

// The visible files of a folder, none when it is missing.
inline std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code error;
    // The error code keeps a missing folder from throwing: the loop then has no entries. The order
    // of the entries is unspecified.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().filename().string().front() != '.') files.push_back(entry.path().string());
    return files;
}

// A picture file of one colour, width x height pixels: JPEG, or PNG where png is set.
inline bool writeSolidPicture(const std::string& path, int width, int height, std::uint8_t r, std::uint8_t g,
                              std::uint8_t b, bool png = false) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
    const bool ok = (png ? IMG_SavePNG(s, path.c_str()) : IMG_SaveJPG(s, path.c_str(), 95)) == 0;
    SDL_FreeSurface(s);
    return ok;
}

inline bool writeSolidJpeg(const std::string& path, int width, int height, std::uint8_t r, std::uint8_t g,
                           std::uint8_t b) {
    return writeSolidPicture(path, width, height, r, g, b);
}
