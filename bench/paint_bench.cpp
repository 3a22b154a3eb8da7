// A letter page painted on, headless: the frame with 20,000 segments against
// the frame with none, the cost of one "moved" event (segment and joint
// laid, frame drawn) as segments pile up, and the frame a 1024 x 768 window
// draws after one more move.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "tests/support/headless_book.h"

namespace {

// A finger zigzagging over page 5's letter (778 x 768 at 1027, 694), 8 units a move.
class Zigzag {
public:
    void next(double& x, double& y) {
        x = 660 + 8.0 * static_cast<double>(step_ % 90);
        y = 330 + 8.0 * static_cast<double>((step_ / 90) % 90);
        ++step_;
    }

private:
    long step_ = 0;
};

// Page 5 of the book, headless.
class PaintedPage {
public:
    PaintedPage() { book_.startBookOn("page_5"); }
    // Strokes of 100 segments each, as a child paints them.
    void paint(long segments) {
        double x = 0, y = 0;
        for (long i = 0; i < segments; ++i) {
            zigzag_.next(x, y);
            if (i % 100 == 0) touch(engine::TouchPhase::Began, x, y);
            zigzag_.next(x, y);
            touch(engine::TouchPhase::Moved, x, y);
            if (i % 100 == 99) touch(engine::TouchPhase::Ended, x, y);
        }
    }
    void touch(engine::TouchPhase phase, double x, double y) { book_.engine->dispatchTouch(phase, x, y, 1); }
    void move() {
        double x = 0, y = 0;
        zigzag_.next(x, y);
        touch(engine::TouchPhase::Moved, x, y);
    }
    void drawFrame() {
        engine::Engine& e = *book_.engine;
        SDL_Surface* frame = e.renderer().renderToSurface(e.stage(true));
        benchmark::DoNotOptimize(frame);
        SDL_FreeSurface(frame);
    }
    engine::Engine& engine() { return *book_.engine; }

private:
    testing_support::HeadlessBook book_{"paint-bench"};
    Zigzag zigzag_;
};

void BM_FrameWithSegments(benchmark::State& state) {
    PaintedPage page;
    page.paint(state.range(0));
    page.drawFrame();  // the paint reaches the screen once
    for (auto _ : state) page.drawFrame();
}
BENCHMARK(BM_FrameWithSegments)->Arg(0)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_MovedEvent(benchmark::State& state) {
    PaintedPage page;
    // Corner to corner first, so the paint covers the same area whatever the count.
    page.touch(engine::TouchPhase::Began, 660, 330);
    page.touch(engine::TouchPhase::Moved, 1372, 1042);
    page.touch(engine::TouchPhase::Moved, 660, 1042);
    page.touch(engine::TouchPhase::Moved, 1372, 330);
    page.touch(engine::TouchPhase::Ended, 1372, 330);
    page.paint(state.range(0));
    double x = 0, y = 0;
    Zigzag start;
    start.next(x, y);
    page.touch(engine::TouchPhase::Began, x, y);
    page.drawFrame();
    for (auto _ : state) {
        page.move();
        page.drawFrame();
    }
}
BENCHMARK(BM_MovedEvent)->Arg(0)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A move on a page with 20,000 segments, then the frame a 1024 x 768 window
// presents: on its own surface (software) or from a kept texture
// (accelerated), drawn again around the new segment or, as every frame was
// once, whole.
void BM_WindowFrameAfterMove(benchmark::State& state) {
    using Keeping = engine::Renderer::Keeping;
    const Keeping keeping = state.range(0) ? Keeping::InTexture : Keeping::OnScreen;
    const bool whole = state.range(1) != 0;
    PaintedPage page;
    page.paint(20000);
    engine::Engine& e = page.engine();
    engine::Renderer window(e.console(), 1024, 768, e.renderer().fontPath(), e.renderer().boldFontPath(), keeping);
    page.touch(engine::TouchPhase::Began, 660, 330);
    window.present(e.stage(true));
    for (auto _ : state) {
        page.move();
        if (whole) window.invalidate();
        window.present(e.stage(true));
    }
}
BENCHMARK(BM_WindowFrameAfterMove)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"texture", "whole"})
    ->Unit(benchmark::kMillisecond);

// The event alone: the records and the stamps, no frame.
void BM_MovedEventAlone(benchmark::State& state) {
    PaintedPage page;
    page.paint(state.range(0));
    page.touch(engine::TouchPhase::Began, 660, 330);
    for (auto _ : state) page.move();
}
BENCHMARK(BM_MovedEventAlone)->Arg(0)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
