/*
 * Draws small scenes with the headless engine and checks the results as pixels or as texture
 * counts. Scenes are registered as factories, and gotoScene has to run before a render so that
 * there is a view to draw. Pixel tests read from a saved screenshot, a rendered surface or the
 * screen itself, while the texture test renders just for its effect on the renderer's textures.
 * Surfaces returned by renderToSurface belong to the test, which frees them.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/paint_layer.h"
#include "headless_engine.h"
#include "pixels.h"

using engine_testing::Rgb;

namespace {

const engine::Color kWhite{1, 1, 1, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 0.5f, 0, 1};

// Writes a 4 x 4 opaque red PNG and hands the same path back, so a caller can create the file and
// name it in one expression.
std::string redPng(const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

// One pixel to sample, the colour it must have, and the text shown when it does not.
struct Probe {
    int x, y;
    Rgb expected;
    const char* why;
};

}  // namespace

TEST(Renderer, DrawsEachKindWhereAndHowTheTreeSays) {
    engine_testing::HeadlessEngine headless;
    auto& engine = headless.engine;
    const std::string png = redPng(headless.folder.sub("red.png"));
    std::vector<std::string> events;
    engine.scenes().registerScene("page", [&] {
        return std::make_unique<engine_testing::ProbeScene>(events, [&](engine::Group& view) {
            // Inserted first so that it lies under everything else. The expected colours, such as
            // that of the translucent rect, assume white behind them.
            view.insert(engine_testing::fullScreenRect(kWhite));
            auto image = engine::Image::make(png, 400, 200);  // a 4 x 4 picture, stretched
            // The position is the centre: 400 x 200 at 1024, 768 spans x 824 to 1224 and y 668 to
            // 868. The probes at x 834 and y 678 fall inside, those at x 814 and y 658 outside.
            image->setPosition(1024, 768);
            view.insert(image);
            auto glass = engine::Rect::make(100, 100);
            glass->setPosition(300, 300);
            glass->setFill(kBlue);
            glass->setAlpha(0.5);
            view.insert(glass);
            auto line = engine::Line::make(100, 1000, 700, 1000);
            line->setStroke(kGreen);
            // The width is split evenly around y 1000, so the line covers y 980 to 1020: the probe
            // at 1015 hits it and the one at 1030 misses.
            line->setStrokeWidth(40);
            view.insert(line);
            view.insert([] {
                // The probe at 1540, 340 lies 40 right and 40 down from the centre, about 56.6
                // away. That is beyond the radius of 50 but within the bounding square, so a disc
                // drawn as a box would fail.
                auto dot = engine::Circle::make(1500, 300, 50);
                dot->setFill(kBlue);
                return dot;
            }());
            auto half = engine::Group::make();
            half->setScale(0.5, 0.5);
            auto inHalf = engine::Rect::make(100, 100);
            // The scaled rect spans 1475 to 1525 by 975 to 1025. The probe at 1520, 1020 is just
            // inside and the one at 1530, 1030 just outside, though an unscaled 100 wide rect
            // there would cover both.
            inHalf->setPosition(3000, 2000);  // shows at 1500, 1000, 50 wide
            inHalf->setFill(kGreen);
            half->insert(inHalf);
            view.insert(half);
            auto hidden = engine::Rect::make(100, 100);
            hidden->setPosition(1800, 1300);
            hidden->setFill(kBlue);
            hidden->setVisible(false);
            view.insert(hidden);
        });
    });
    engine.scenes().gotoScene("page");
    const std::string shot = headless.folder.sub("shot.png");
    ASSERT_TRUE(engine.screenshot(shot));
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr);
    // Gives the pixels one known layout, whatever format the PNG loader chose.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);

    // Blue at alpha 0.5 over white leaves red and green at 255 * 0.5 = 127.5 and blue at 255.
    // Green 0.5 likewise becomes about 128.
    const Rgb white{255, 255, 255}, red{255, 0, 0}, blue{0, 0, 255}, green{0, 128, 0}, halfBlue{127, 127, 255};
    for (const Probe& p :
         {Probe{1024 - 190, 768, red, "image, near its left edge"}, Probe{1024 - 210, 768, white, "left of the image"},
          Probe{1024, 768 - 90, red, "image, near its top"}, Probe{1024, 768 - 110, white, "above the image"},
          Probe{300, 300, halfBlue, "half-transparent rect"}, Probe{400, 1015, green, "thick line"},
          Probe{400, 1030, white, "beside the line"}, Probe{1500, 300, blue, "disc centre"},
          Probe{1540, 340, white, "outside the disc, inside its box"},
          Probe{1520, 1020, green, "rect in a half-scale group"}, Probe{1530, 1030, white, "past its scaled size"},
          Probe{1800, 1300, white, "invisible rect"}}) {
        const Rgb got = engine_testing::pixelAt(pixels, p.x, p.y);
        // The tolerance of 3 per channel absorbs rounding, such as 127 against 128, while the
        // colours being told apart differ by far more.
        EXPECT_NEAR(got.r, p.expected.r, 3) << p.why;
        EXPECT_NEAR(got.g, p.expected.g, 3) << p.why;
        EXPECT_NEAR(got.b, p.expected.b, 3) << p.why;
    }
    SDL_FreeSurface(pixels);
}

TEST(Renderer, ATextIsDrawnInTheSystemFont) {
    engine_testing::HeadlessEngine headless;
    auto& engine = headless.engine;
    std::vector<std::string> events;
    engine.scenes().registerScene("page", [&] {
        return std::make_unique<engine_testing::ProbeScene>(events, [&](engine::Group& view) {
            view.insert(engine_testing::fullScreenRect(kWhite));
            auto text = engine::Text::make("HHHH", 1024, 768, 200);
            text->setFill(kBlue);
            view.insert(text);
        });
    });
    engine.scenes().gotoScene("page");
    SDL_Surface* frame = engine.renderer().renderToSurface(engine.stage(true));
    ASSERT_NE(frame, nullptr);
    int inked = 0;
    // Samples every second pixel along the row through the text's centre. The white background has
    // red 255 and fails the second condition, so only strongly blue pixels count.
    for (int x = 800; x < 1250; x += 2)
        if (engine_testing::pixelAt(frame, x, 768).b > 200 && engine_testing::pixelAt(frame, x, 768).r < 60) ++inked;
    SDL_FreeSurface(frame);
    EXPECT_GT(inked, 20) << "the bars of the H's cross the middle line";
}

// A texture lives as long as what it shows: an image file's while an image
// of it is in a view (shared by all of them), a text's while its object does.
TEST(Renderer, TexturesGoWithTheViewsThatShowThem) {
    engine_testing::HeadlessEngine headless;
    auto& engine = headless.engine;
    const std::string red = redPng(headless.folder.sub("red.png")), shared = redPng(headless.folder.sub("shared.png"));
    std::vector<std::string> events;
    // Returns a scene factory. It copies files and text because the factory runs later, when the
    // vector passed in is already gone; events is held by reference and must outlive the scenes. A
    // null text means the page has no text object.
    auto page = [&](const std::vector<std::string>& files, const char* text) {
        return [&events, files, text] {
            return std::make_unique<engine_testing::ProbeScene>(events, [files, text](engine::Group& view) {
                for (const auto& file : files) view.insert(engine::Image::make(file, 100, 100));
                if (text) view.insert(engine::Text::make(text, 1024, 768, 60));
            });
        };
    };
    engine.scenes().registerScene("a", page({red, shared, shared}, "a page"));
    engine.scenes().registerScene("b", page({shared}, nullptr));
    // The picture itself is not needed and is freed at once. Each count below is read after a
    // draw, so it reflects the views as they stand then.
    auto draw = [&engine] { SDL_FreeSurface(engine.renderer().renderToSurface(engine.stage(false))); };

    engine.scenes().gotoScene("a");
    draw();
    EXPECT_EQ(engine.renderer().textureCount(), 3u) << "two files, one text";
    engine.scenes().gotoScene("b");
    draw();
    EXPECT_EQ(engine.renderer().textureCount(), 3u) << "a's view still holds its images and its text";
    // With true the scene object stays and its view goes. The texture of shared.png survives
    // because b's view has an image of it too.
    engine.scenes().removeScene("a", true);
    draw();
    EXPECT_EQ(engine.renderer().textureCount(), 1u) << "only b's file: the removed view took red.png and the text";
    engine.scenes().loadScene("a");
    draw();
    EXPECT_EQ(engine.renderer().textureCount(), 1u) << "a preloaded view holds nothing before it is drawn";
}

// A picture of the screen is the screen's own pixels, where translucent
// drawing left them less than opaque too: blended onto a clear picture they
// would come out darker.
TEST(Renderer, APictureOfTheScreenIsItsPixels) {
    engine_testing::HeadlessEngine headless;
    auto& engine = headless.engine;
    std::vector<std::string> events;
    engine.scenes().registerScene("page", [&] {
        return std::make_unique<engine_testing::ProbeScene>(events, [&](engine::Group& view) {
            view.insert(engine_testing::fullScreenRect({1, 0.97f, 0.89f, 1}));
            auto paint = engine::PaintLayer::make();
            // White at alpha 0.3 over an opaque cream rect gives the translucent drawing that the
            // comparison depends on.
            paint->stampDisc(1024, 768, 200, {1, 1, 1, 0.3f});
            view.insert(paint);
        });
    });
    engine.scenes().gotoScene("page");
    SDL_Surface* picture = engine.renderer().renderToSurface(engine.stage(true));
    ASSERT_NE(picture, nullptr);
    SDL_Surface* screen = engine.renderer().screen();
    int differing = 0;
    for (int y = 0; y < screen->h; y += 4)
        for (int x = 0; x < screen->w; x += 4) {
            const Rgb a = engine_testing::pixelAt(picture, x, y), b = engine_testing::pixelAt(screen, x, y);
            // Colours must match exactly, with no tolerance, on every fourth pixel of every fourth
            // row. Alpha is not compared.
            if (a.r != b.r || a.g != b.g || a.b != b.b) ++differing;
        }
    SDL_FreeSurface(picture);
    EXPECT_EQ(differing, 0);
}
