/*
 * Writes small PNG files, lets an ImagePrefetch decode them and checks what take hands over: the
 * whole picture, and a second copy at the window's size where the scale calls for one. Whoever
 * takes a picture owns its surfaces and must free them, and a second take of the same path gives
 * nothing.
 */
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
    // Without scales the window counts as the design's size, so no smaller copy is due.
    engine::ImagePrefetch prefetch({wide, tall, missing});

    const engine::ImagePrefetch::Picture first = prefetch.take(wide);
    // Must stop the test on failure, because the next lines read through the pointer.
    ASSERT_NE(first.whole, nullptr);
    EXPECT_EQ(first.whole->w, 40);
    EXPECT_EQ(first.whole->h, 10);
    EXPECT_EQ(first.atWindowSize, nullptr) << "a window of the design's size";
    SDL_FreeSurface(first.whole);
    EXPECT_EQ(prefetch.take(wide).whole, nullptr) << "taken already";
    EXPECT_EQ(prefetch.take(unasked).whole, nullptr) << "never asked for";
    EXPECT_EQ(prefetch.take(missing).whole, nullptr) << "no such file";
    // tall is never taken: the prefetch frees it (the sanitizer build checks).
}

// A copy at the window's size is made only where the window's scale shrinks the picture.
TEST(ImagePrefetch, MakesACopyAtTheWindowsSizeOnlyWhereThatIsSmaller) {
    testing_support::TempFolder folder;
    const std::string path = writePng(folder.sub("picture.png"), 40, 10);
    struct Case {
        double scaleX, scaleY;
        int width, height;  // of the copy; 0: none
    };
    // At 0.5 by 0.5 the 40 x 10 picture gets a 20 x 5 copy, and 1 by 0.5 gives 40 x 5. At 0.5 by 2
    // one side would grow, so there is no copy even though the other side shrinks.
    for (const Case& c :
         {Case{0.5, 0.5, 20, 5}, Case{1, 0.5, 40, 5}, Case{1, 1, 0, 0}, Case{2, 2, 0, 0}, Case{0.5, 2, 0, 0}}) {
        // Made anew for each case, since a picture can be taken only once.
        engine::ImagePrefetch prefetch({path}, c.scaleX, c.scaleY);
        const engine::ImagePrefetch::Picture picture = prefetch.take(path);
        ASSERT_NE(picture.whole, nullptr);
        EXPECT_EQ(picture.whole->w, 40);
        const int width = picture.atWindowSize ? picture.atWindowSize->w : 0;
        const int height = picture.atWindowSize ? picture.atWindowSize->h : 0;
        EXPECT_EQ(width, c.width) << c.scaleX << " x " << c.scaleY;
        EXPECT_EQ(height, c.height) << c.scaleX << " x " << c.scaleY;
        SDL_FreeSurface(picture.whole);
        // May be null here; SDL_FreeSurface ignores a null pointer.
        SDL_FreeSurface(picture.atWindowSize);
    }
}
