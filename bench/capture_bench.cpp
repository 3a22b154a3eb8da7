// The frame that saves a picture of a painted letter page, headless: the
// whole capture step (render off screen, encode, write, alert), and its
// render and encoding alone, 2048 x 1536. The bound is 100 ms a picture.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <optional>
#include <string>

#include "pages/letter_page.h"
#include "tests/support/headless_book.h"

namespace fs = std::filesystem;

namespace {

// Page 5 of the book, headless, with strokes over the letter.
class PaintedPage {
public:
    PaintedPage() {
        engine::Engine& e = book_.startBookOn("page_5");
        for (int stroke = 0; stroke < 40; ++stroke) {
            const double y = 340 + 18.0 * stroke;
            e.dispatchTouch(engine::TouchPhase::Began, 660, y);
            for (int step = 1; step <= 50; ++step)
                e.dispatchTouch(engine::TouchPhase::Moved, 660 + 14.0 * step, y + (step % 2) * 9);
            e.dispatchTouch(engine::TouchPhase::Ended, 1360, y);
        }
    }

    book::LetterPage& page() { return *dynamic_cast<book::LetterPage*>(engine().scenes().getScene("page_5")); }
    engine::Engine& engine() { return *book_.engine; }
    SDL_Surface* renderOffScreen() { return engine().renderer().renderToSurface(engine().stage(false)); }
    // Drops what a capture leaves, so every round starts alike.
    void tidy() {
        engine().alerts().clear();
        std::error_code ignored;
        fs::remove_all(engine().files().folders().pictures, ignored);
    }
    std::string scratchFile(const char* name) const { return book_.folder.sub(name); }

private:
    testing_support::HeadlessBook book_{"capture-bench"};
};

void BM_TakePicture(benchmark::State& state) {
    PaintedPage painted;
    book::LetterPage& page = painted.page();
    for (auto _ : state) {
        page.saving.takePicture();
        state.PauseTiming();
        painted.tidy();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TakePicture)->Unit(benchmark::kMillisecond);

void BM_RenderOffScreen(benchmark::State& state) {
    PaintedPage painted;
    for (auto _ : state) {
        SDL_Surface* frame = painted.renderOffScreen();
        benchmark::DoNotOptimize(frame);
        SDL_FreeSurface(frame);
    }
}
BENCHMARK(BM_RenderOffScreen)->Unit(benchmark::kMillisecond);

// The photo library's encoding, and PNG at its default level for comparison.
void BM_EncodeLibraryPicture(benchmark::State& state) {
    PaintedPage painted;
    SDL_Surface* frame = painted.renderOffScreen();
    std::optional<std::string> bytes;
    for (auto _ : state) benchmark::DoNotOptimize(bytes = engine::Capture::encodePicture(frame));
    state.counters["bytes"] = bytes ? double(bytes->size()) : 0;
    SDL_FreeSurface(frame);
}
BENCHMARK(BM_EncodeLibraryPicture)->Unit(benchmark::kMillisecond);

void BM_EncodePng(benchmark::State& state) {
    PaintedPage painted;
    SDL_Surface* frame = painted.renderOffScreen();
    const std::string path = painted.scratchFile("picture.png");
    for (auto _ : state) benchmark::DoNotOptimize(IMG_SavePNG(frame, path.c_str()));
    state.counters["bytes"] = double(fs::file_size(path));
    SDL_FreeSurface(frame);
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
