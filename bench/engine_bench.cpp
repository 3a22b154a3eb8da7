// Frame time of a headless 2048 x 1536 page: about 35 images, then the same
// with 20,000 thick segments and dots, as display objects or stamped into a
// paint layer.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/paint_layer.h"
#include "tests/support/headless_engine.h"

namespace fs = std::filesystem;

namespace {

constexpr int kStrokes = 20000;  // segments and dots, half each

// The images of a crayon page: the book's own when present, else made here
// at the same sizes.
class PageImages {
public:
    struct Entry {
        std::string path;
        double x, y, width, height;
    };
    PageImages() {
        const fs::path images = BOOK_SOURCE_DIR "/images";
        std::vector<std::string> crayons;
        if (fs::is_directory(images))
            for (const auto& entry : fs::directory_iterator(images))
                if (entry.path().filename().string().rfind("zrn_crayon", 0) == 0) crayons.push_back(entry.path());
        // The set is all or nothing: with 28 crayons and both backgrounds the book's files are
        // used, otherwise all 35 pictures are drawn into a new folder.
        const bool real = crayons.size() >= 28 && fs::exists(images / "zrn_blanc.png") &&
                          fs::exists(images / "zrn_bg.png");
        std::string folder = images.string();
        if (!real) {
            std::string pattern = (fs::temp_directory_path() / "engine-bench-images-XXXXXX").string();
            // mkdtemp writes the final name over the X's, hence the mutable buffer. made_ is set
            // only on this path, so the destructor never deletes the book's own images.
            if (!::mkdtemp(pattern.data())) std::abort();
            made_ = folder = pattern;
            crayons.clear();
            for (int i = 0; i < 28; ++i) crayons.push_back(folder + "/crayon" + std::to_string(i) + ".png");
        }
        // Directory order is unspecified; sorting before the cut to 28 picks the same crayons on
        // every run.
        std::sort(crayons.begin(), crayons.end());
        crayons.resize(28);
        // Width and height are the display size in both cases, and also the size of the file when
        // it has to be made.
        auto add = [&](const std::string& path, int w, int h, double x, double y) {
            if (!real) makePng(path, w, h);
            entries.push_back({path, x, y, double(w), double(h)});
        };
        add(folder + "/zrn_blanc.png", 2054, 1536, 1024, 768);
        add(folder + "/zrn_bg.png", 2054, 1146, 1024, 963);
        // Two rows of 14, 145 apart: i = 0 stands at x = 90 and i = 13 at 1975, both at y = 1180;
        // i = 14 starts again at x = 90 with y = 1330.
        for (int i = 0; i < 28; ++i) add(crayons[i], 110, 798, 90 + (i % 14) * 145, i < 14 ? 1180 : 1330);
        add(folder + "/zrn_info.png", 150, 150, 100, 100);
        add(folder + "/zrn_reaload.png", 120, 120, 1948, 100);
        add(folder + "/zrn_save.png", 110, 112, 1800, 100);
        add(folder + "/zrn_xbtn.png", 112, 110, 1650, 100);
        add(folder + "/p2_p1_music.png", 150, 150, 1500, 100);
    }
    ~PageImages() {
        std::error_code ignored;
        if (!made_.empty()) fs::remove_all(made_, ignored);
    }
    // A copy would share made_, and the first of the two to be destroyed would delete the other's
    // files.
    PageImages(const PageImages&) = delete;
    PageImages& operator=(const PageImages&) = delete;
    std::vector<Entry> entries;

private:
    static void makePng(const std::string& path, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        // The casts wrap at 256, so the size decides the colour: 110 x 798 gives red 770 - 768 = 2
        // and green 2394 - 2304 = 90.
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, Uint8(w * 7), Uint8(h * 3), 200, 255));
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
    }
    std::string made_;
};

class PageScene : public engine::Scene {
public:
    explicit PageScene(const PageImages& images) : images_(images) {}
    void create(engine::Group& view) override {
        for (const auto& e : images_.entries) {
            auto image = engine::Image::make(e.path, e.width, e.height);
            image->setPosition(e.x, e.y);
            view.insert(image);
        }
    }

private:
    // Only a reference, so the PageImages must outlive the scene.
    const PageImages& images_;
};

struct Stroke {
    double x1, y1, x2, y2;
};

// A child's scribble: a wandering line across the page.
Stroke strokeAt(int i) {
    // The sines keep x within 224 to 1824 and y within 200 to 1200, so the path stays on the page
    // however large i grows.
    const double t = i * 0.01;
    const double x = 1024 + 800 * std::sin(t * 0.7) * std::cos(t * 0.031);
    const double y = 700 + 500 * std::sin(t * 1.3 + 0.5);
    // One step further along the same path, so stroke i ends where stroke i + 1 starts, apart from
    // rounding. As odd strokes are drawn as dots, the dot of i = 1 sits on the end of the segment
    // of i = 0.
    const double t2 = t + 0.01;
    return {x, y, 1024 + 800 * std::sin(t2 * 0.7) * std::cos(t2 * 0.031), 700 + 500 * std::sin(t2 * 1.3 + 0.5)};
}

const engine::Color kCrayon{0.9f, 0.2f, 0.3f, 1};
constexpr double kWidth = 24;

class Page {
public:
    Page() {
        engine_ = std::make_unique<engine::Engine>(testing_support::headlessOptions(folder_));
        engine_->scenes().registerScene("page", [this] { return std::make_unique<PageScene>(images_); });
        engine_->scenes().gotoScene("page");
        render();  // the first frame loads the textures
    }
    engine::Group& view() { return *engine_->scenes().currentScene()->view(); }
    // The returned surface belongs to the caller and is freed at once; only the work of drawing it
    // matters here.
    void render() { SDL_FreeSurface(engine_->renderer().renderToSurface(engine_->stage(true))); }

    void addObjectStroke(int i) {
        const Stroke s = strokeAt(i);
        if (i % 2 == 0) {
            auto line = engine::Line::make(s.x1, s.y1, s.x2, s.y2);
            line->setStroke(kCrayon);
            line->setStrokeWidth(kWidth);
            view().insert(line);
        } else {
            // Half the line width as radius, 12, makes the dot exactly as wide as the segments.
            auto dot = engine::Circle::make(s.x1, s.y1, kWidth / 2);
            dot->setFill(kCrayon);
            view().insert(dot);
        }
    }
    void addStamp(engine::PaintLayer& layer, int i) {
        const Stroke s = strokeAt(i);
        // Same split by parity and same sizes as addObjectStroke, so both ways of painting lay
        // down the same shapes and their times can be compared.
        if (i % 2 == 0) layer.stampSegment(s.x1, s.y1, s.x2, s.y2, kWidth, kCrayon);
        else layer.stampDisc(s.x1, s.y1, kWidth / 2, kCrayon);
    }
    std::shared_ptr<engine::PaintLayer> addLayer() {
        auto layer = engine::PaintLayer::make();
        view().insert(layer);
        return layer;
    }

private:
    // Members are destroyed from the last to the first: the engine goes before the folder it was
    // given and the images its scene refers to. Keep engine_ last.
    PageImages images_;
    testing_support::TempFolder folder_{"engine-bench-folders"};
    std::unique_ptr<engine::Engine> engine_;
};

void BM_FrameOfImages(benchmark::State& state) {
    Page page;
    for (auto _ : state) page.render();
}
BENCHMARK(BM_FrameOfImages)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_FrameWithStrokeObjects(benchmark::State& state) {
    Page page;
    // Runs before the timed loop, so building the 20,000 objects is not measured, only drawing
    // them.
    for (int i = 0; i < kStrokes; ++i) page.addObjectStroke(i);
    for (auto _ : state) page.render();
}
BENCHMARK(BM_FrameWithStrokeObjects)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_FrameWithPaintLayer(benchmark::State& state) {
    Page page;
    auto layer = page.addLayer();
    for (int i = 0; i < kStrokes; ++i) page.addStamp(*layer, i);
    for (auto _ : state) page.render();
}
BENCHMARK(BM_FrameWithPaintLayer)->Unit(benchmark::kMillisecond)->MinTime(2);

// Painting as a child does: one more segment or dot, then a frame, with
// 20,000 already there.
void BM_AddOneThenFrameAsObjects(benchmark::State& state) {
    Page page;
    // Declared outside both loops, so the timed strokes carry on along the path from number
    // 20,000.
    int i = 0;
    for (; i < kStrokes; ++i) page.addObjectStroke(i);
    for (auto _ : state) {
        // The added objects stay, so the page grows with the rounds: after 100 of them it holds
        // 20,100 strokes.
        page.addObjectStroke(i++);
        page.render();
    }
}
BENCHMARK(BM_AddOneThenFrameAsObjects)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_AddOneThenFrameAsStamps(benchmark::State& state) {
    Page page;
    auto layer = page.addLayer();
    int i = 0;
    for (; i < kStrokes; ++i) page.addStamp(*layer, i);
    // Draws the stamps laid so far once outside the timing, so the first measured round starts
    // from a layer already shown.
    page.render();
    for (auto _ : state) {
        page.addStamp(*layer, i++);
        page.render();
    }
}
BENCHMARK(BM_AddOneThenFrameAsStamps)->Unit(benchmark::kMillisecond)->MinTime(2);

// The raster cost of one segment or dot laid into a layer.
void BM_StampOne(benchmark::State& state) {
    Page page;
    auto layer = page.addLayer();
    int i = 0;
    // No frame is drawn here. Segments and dots alternate, so the result is the mean of the two.
    for (auto _ : state) page.addStamp(*layer, i++);
}
BENCHMARK(BM_StampOne)->Unit(benchmark::kMicrosecond)->MinTime(1);

}  // namespace

BENCHMARK_MAIN();
