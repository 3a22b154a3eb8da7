// A letter page painted on, headless: the frame with 20,000 segments against
// the frame with none, and the cost of one "moved" event (segment and joint
// laid, frame drawn) as segments pile up.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "bench/headless_book.h"

namespace {

// A finger zigzagging over page 5's letter (778 x 768 at 1027, 694), 8 units a move.
class Zigzag {
public:
    void next(double& x, double& y) {
        x = 660 + 8.0 * (step_ % 90);
        y = 330 + 8.0 * ((step_ / 90) % 90);
        ++step_;
    }

private:
    long step_ = 0;
};

// Page 5 of the book, headless.
class PaintedPage {
public:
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
    void touch(engine::TouchPhase phase, double x, double y) { book_.engine().dispatchTouch(phase, x, y, 1); }
    void move() {
        double x = 0, y = 0;
        zigzag_.next(x, y);
        touch(engine::TouchPhase::Moved, x, y);
    }
    void drawFrame() {
        engine::Engine& e = book_.engine();
        SDL_Surface* frame = e.renderer().renderToSurface(e.stage(true));
        benchmark::DoNotOptimize(frame);
        SDL_FreeSurface(frame);
    }

private:
    HeadlessBook book_{"paint-bench", "page_5"};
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
