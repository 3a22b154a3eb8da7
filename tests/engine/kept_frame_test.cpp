// A window keeps its frame and draws again only where the stage changed:
// what it shows stays what the plain whole-frame render shows.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/paint_layer.h"
#include "headless_engine.h"
#include "pixels.h"
#include "window_screens.h"

using engine::Color;

namespace {

// The bound applies to the result of each presentAndCompare() call below; the magenta checks in
// the second test are exact instead.
constexpr int kTolerance = 2;  // a scaled picture copied in part may land a level or two off
const Color kBlue{0, 0, 1, 1}, kGreen{0, 0.6f, 0, 1}, kRed{1, 0, 0, 1}, kYellow{1, 0.9f, 0, 1};

// A picture with detail in every pixel, so any drift in scaling shows.
std::string stripedPng(const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    // With 64 columns and 48 rows, x * 4 ends at 252 and y * 5 at 235, so neither wraps in a
    // Uint8. Green is 0 or 200 by the parity of x + y: pixel (3, 2) gets red 12, green 200, blue
    // 10.
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(
                s->format, Uint8(x * 4), Uint8((x + y) % 2 * 200), Uint8(y * 5), 255);
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

std::shared_ptr<engine::Rect> square(double x, double y, double side, const Color& fill) {
    auto rect = engine::Rect::make(side, side);
    rect->setPosition(x, y);
    rect->setFill(fill);
    return rect;
}

// A page: a picture that overflows the screen, overlapping squares, a scaled
// group with a disc and a line, the paint, and a square above the paint.
struct Page {
    // Null until build() runs; the steps of the first test change the page through them.
    std::shared_ptr<engine::Group> view, group;
    std::vector<std::shared_ptr<engine::Rect>> squares;  // four, overlapping in turn
    std::shared_ptr<engine::PaintLayer> paint = engine::PaintLayer::make();
    std::shared_ptr<engine::Rect> top = square(1300, 800, 260, kRed);

    // Squares are appended and never cleared, so indices 0 to 3 name the page's squares for one
    // build per Page. Insertion order matters: the picture goes in first and top last, which is
    // what puts top above the paint.
    void build(engine::Group& into, const std::string& picture) {
        // shared_from_this() needs a view that a shared_ptr already owns. The cast is unchecked.
        view = std::static_pointer_cast<engine::Group>(into.shared_from_this());
        auto background = engine::Image::make(picture, 2100, 1600);
        background->setPosition(1024, 768);
        into.insert(background);
        const Color fills[] = {kBlue, kGreen, kYellow, kBlue};
        for (int i = 0; i < 4; ++i) {
            // With a side of 300 and steps of 120 and 90, neighbours share 180 by 210, squares 0
            // and 2 share 60 by 120, and squares 0 and 3, 360 apart, do not touch. A change of
            // order therefore shows between some pairs and not others.
            squares.push_back(square(500 + 120.0 * i, 500 + 90.0 * i, 300, fills[i]));
            into.insert(squares.back());
        }
        group = engine::Group::make();
        group->setScale(0.5, 0.5);
        // Positions inside the group shrink with it: at 0.5, the disc's 3000, 600 lies 1500, 300
        // from the group's origin and its radius of 120 comes to 60.
        auto disc = engine::Circle::make(3000, 600, 120);
        disc->setFill(kGreen);
        group->insert(disc);
        auto line = engine::Line::make(2400, 2000, 3600, 2600);
        line->setStroke(kRed);
        line->setStrokeWidth(40);
        group->insert(line);
        into.insert(group);
        into.insert(paint);
        into.insert(top);
    }
};

class KeptFrame : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string picture = stripedPng(headless.folder.sub("striped.png"));
        // The factory is kept for gotoScene(), so both lambdas copy picture instead of referring
        // to a local of SetUp(); events and page are reached through this.
        headless.engine.scenes().registerScene("page", [this, picture] {
            return std::make_unique<engine_testing::ProbeScene>(
                events, [this, picture](engine::Group& view) { page.build(view, picture); });
        });
        headless.engine.scenes().gotoScene("page");
    }
    engine::Stage stage() const { return headless.engine.stage(true); }

    // Declared first, so it exists before screens is made from its engine, and it is destroyed
    // after screens, page and events.
    engine_testing::HeadlessEngine headless;
    std::vector<std::string> events;
    Page page;
    engine_testing::WindowScreens screens{headless.engine};
};

}  // namespace

// The steps share one page and run in order, each starting from what the earlier ones left. Moving
// or dropping one changes what later ones test: the marks, for example, must exist before the
// paint moves and clears.
TEST_F(KeptFrame, ShowsThePlainFrameThroughEveryKindOfChange) {
    auto& p = page;
    engine::Engine& e = headless.engine;
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"the first frame", [] {}},
        {"a mark", [&] { p.paint->stampSegment(300, 300, 700, 420, 15, kRed); }},
        {"a dot under the square above the paint", [&] { p.paint->stampDisc(1300, 800, 30, kGreen); }},
        {"marks far apart",
         [&] {
             // Both marks fall between the same two frames. One rectangle around them would span
             // about 1800 by 1250 of the page, though each disc is 16 across.
             p.paint->stampDisc(100, 1400, 8, kBlue);
             p.paint->stampDisc(1900, 150, 8, kBlue);
         }},
        {"the square above fades", [&] { p.top->setAlpha(0.4); }},
        {"it moves", [&] { p.top->setPosition(1500, 900); }},
        {"a square below hides", [&] { p.squares[1]->setVisible(false); }},
        {"and shows again", [&] { p.squares[1]->setVisible(true); }},
        {"a fill changes", [&] { p.squares[2]->setFill(kRed); }},
        {"two squares change places", [&] { p.view->insertAt(p.view->indexOf(p.squares[1].get()) + 2, p.squares[0]); }},
        {"two pairs change places",
         [&] {
             // 1 0 2 3 -> 2 3 1 0: 0 and 3 swap without being next to each other
             p.view->insertAt(p.view->indexOf(p.squares[3].get()) + 2, p.squares[1]);
             // The move above leaves 0 2 3 1; this one puts 0 behind 1.
             p.view->insertAt(p.view->indexOf(p.squares[1].get()) + 2, p.squares[0]);
         }},
        {"one goes", [&] { p.squares[2]->removeSelf(); }},
        {"one comes, in the middle", [&] { p.view->insertAt(3, square(900, 400, 200, kGreen)); }},
        {"a group scales", [&] { p.group->setScale(0.6, 0.6); }},
        {"a text comes",
         [&] {
             auto text = engine::Text::make("Hello", 600, 1200, 90);
             text->setFill(kBlue);
             p.view->insert(text);
         }},
        {"the banner shows", [&] { e.ads().show(0, 0); }},
        {"an alert opens", [&] { e.alerts().show("Title", "Some text", {"OK"}); }},
        {"a mark under the alert", [&] { p.paint->stampSegment(1000, 700, 1100, 760, 15, kBlue); }},
        {"the alert closes", [&] { e.alerts().answerTopmost(1); }},
        {"the banner hides", [&] { e.ads().hide(); }},
        {"the paint moves", [&] { p.paint->setPosition(1000, 700); }},
        {"the paint clears", [&] { p.paint->clear(); }},
        {"the paint goes", [&] { p.paint->removeSelf(); }},
        {"the view fades", [&] { p.view->setAlpha(0.5); }},
    };
    // ASSERT stops at the first frame that differs, since later steps build on it. The first step
    // does nothing, so the opening frame is compared too.
    for (const auto& [what, change] : steps) {
        change();
        ASSERT_LE(screens.presentAndCompare(), kTolerance) << what;
    }
}

// A frame where nothing changed draws nothing; a new mark draws only around itself.
TEST_F(KeptFrame, DrawsOnlyWhatChanged) {
    engine::Renderer& window = screens.onScreen();
    // Draws the page once, so that no change is outstanding when the surface is overwritten below.
    window.present(stage());
    SDL_Surface* screen = window.screen();
    // Nothing on the page has this colour: the fills differ from it and the picture's blue ends at
    // 235.
    const Uint32 magenta = SDL_MapRGB(screen->format, 255, 0, 255);
    const engine_testing::Rgb magentaRgb{255, 0, 255};
    auto isMagenta = [&](int x, int y) {
        const auto c = engine_testing::pixelAt(screen, x, y);
        return c.r == magentaRgb.r && c.g == magentaRgb.g && c.b == magentaRgb.b;
    };
    // Written straight to the window's surface, past the renderer: a pixel still magenta after
    // present() was not drawn.
    SDL_FillRect(screen, nullptr, magenta);

    window.present(stage());
    EXPECT_TRUE(isMagenta(512, 384) && isMagenta(10, 10)) << "an unchanged frame is not drawn";

    page.paint->stampSegment(1000, 700, 1040, 700, 15, kBlue);  // window pixels 500..520, 350
    window.present(stage());
    // The middle of the mark, whose width of 15 page units covers about 7.5 window pixels.
    const auto mark = engine_testing::pixelAt(screen, 510, 350);
    EXPECT_TRUE(mark.b > 200 && mark.r < 60) << "the mark is drawn";
    EXPECT_FALSE(isMagenta(498, 350)) << "and what lies around it";
    // These points lie 20 pixels past the mark's right end, 30 below it and far away, which limits
    // how large the redrawn area may be.
    EXPECT_TRUE(isMagenta(540, 350) && isMagenta(510, 380) && isMagenta(100, 100)) << "nothing further";
}
