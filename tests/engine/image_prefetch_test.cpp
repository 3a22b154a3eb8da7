#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/image_prefetch.h"
#include "tests/support/temp_folder.h"

namespace {

std::string writePng(const std::string& path, int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

}  // namespace

// Each file asked for is decoded once and handed over once; nothing else is.
TEST(ImagePrefetch, HandsOverWhatItWasAskedForOnce) {
    testing_support::TempFolder folder;
    const std::string wide = writePng(folder.sub("wide.png"), 40, 10), tall = writePng(folder.sub("tall.png"), 5, 30);
    const std::string missing = folder.sub("missing.png"), unasked = writePng(folder.sub("unasked.png"), 2, 2);
    engine::ImagePrefetch prefetch({wide, tall, missing});

    SDL_Surface* first = prefetch.take(wide);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->w, 40);
    EXPECT_EQ(first->h, 10);
    SDL_FreeSurface(first);
    EXPECT_EQ(prefetch.take(wide), nullptr) << "taken already";
    EXPECT_EQ(prefetch.take(unasked), nullptr) << "never asked for";
    EXPECT_EQ(prefetch.take(missing), nullptr) << "no such file";
    // tall is never taken: the prefetch frees it (the sanitizer build checks).
}
