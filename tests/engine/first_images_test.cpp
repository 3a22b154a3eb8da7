// A first image is decoded at the window's size; the window must show what
// it would have shown from the whole picture.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>
#include <vector>

#include "headless_engine.h"
#include "window_screens.h"

namespace {

constexpr int kPictureWidth = 512, kPictureHeight = 384;

// Smooth colour and alpha ramps with a sharp block in one corner: a picture
// drawn from too few pixels comes out blurred at the block's edges.
std::string detailedPng(const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kPictureWidth, kPictureHeight, 32, SDL_PIXELFORMAT_ABGR8888);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const bool block = x >= 100 && x < 163 && y >= 50 && y < 113;
            const Uint8 alpha = Uint8(x < 256 ? 255 : 64 + y * 191 / s->h);
            row[x] = block ? SDL_MapRGBA(s->format, 0, 0, 0, 255)
                           : SDL_MapRGBA(s->format, Uint8(x / 2), Uint8(y * 255 / s->h), 200, alpha);
        }
    }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

}  // namespace

// Against a renderer that decodes the whole picture when it first draws it:
// the same pixels in the first frame, at the window's scale, and after it at
// any other scale (drawn from the whole picture then, as a flip-and-fade folds
// the leaving page or a larger window shows it).
TEST(FirstImages, AWindowShowsThemAsItShowsTheWholePicture) {
    engine_testing::HeadlessEngine headless;
    auto& engine = headless.engine;
    const std::string picture = detailedPng(headless.folder.sub("picture.png"));
    constexpr int kWidth = engine_testing::WindowScreens::kWidth, kHeight = engine_testing::WindowScreens::kHeight;
    auto window = [&](bool prefetched) {
        auto firstImages = prefetched ? std::make_unique<engine::ImagePrefetch>(std::vector<std::string>{picture},
                                                                                kWidth / engine::kDesignWidth,
                                                                                kHeight / engine::kDesignHeight)
                                      : nullptr;
        return std::make_unique<engine::Renderer>(engine.console(), kWidth, kHeight, engine.renderer().fontPath(),
                                                  engine.renderer().boldFontPath(), engine::Renderer::Keeping::OnScreen,
                                                  std::move(firstImages));
    };
    auto view = engine::Group::make();
    view->insert(engine_testing::fullScreenRect(engine::Color{0.1f, 0.9f, 0.3f, 1}));
    auto image = engine::Image::make(picture, kPictureWidth, kPictureHeight);
    image->setPosition(700, 500);
    view->insert(image);
    const engine::Stage stage{{view}, nullptr, nullptr};

    struct Case {
        double xScale, yScale;
        const char* why;
    };
    const Case cases[] = {
        {1, 1, "still at the window's scale"},
        {0.4, 1, "folded narrower"},
        {2, 1.5, "drawn larger"},
    };
    for (const Case& c : cases) {
        auto plain = window(false), prefetched = window(true);
        image->setScale(1, 1);
        plain->present(stage);
        prefetched->present(stage);
        EXPECT_EQ(engine_testing::largestDifference(plain->screen(), prefetched->screen()), 0) << "the first frame";
        image->setScale(c.xScale, c.yScale);
        plain->present(stage);
        prefetched->present(stage);
        EXPECT_EQ(engine_testing::largestDifference(plain->screen(), prefetched->screen()), 0) << c.why;
    }
}
