#pragma once
// Off-screen stand-ins for a window (1024 x 768 unless told), one for each
// way a window keeps its frame between presents, to set what they show
// against the plain whole-frame render of the same stage on a screen of the
// same size.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/engine.h"

namespace engine_testing {

// The largest difference of a colour channel between two surfaces of one size.
inline int largestDifference(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return 256;
    SDL_Surface* pa = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* pb = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_ARGB8888, 0);
    int largest = 0;
    for (int y = 0; y < pa->h; ++y) {
        const auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pa->pixels) + y * pa->pitch);
        const auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pb->pixels) + y * pb->pitch);
        for (int x = 0; x < pa->w; ++x)
            for (int shift = 0; shift < 24; shift += 8)
                largest = std::max(largest, std::abs(int((ra[x] >> shift) & 0xff) - int((rb[x] >> shift) & 0xff)));
    }
    SDL_FreeSurface(pa);
    SDL_FreeSurface(pb);
    return largest;
}

class WindowScreens {
public:
    static constexpr int kWidth = 1024, kHeight = 768;
    using Keeping = engine::Renderer::Keeping;

    explicit WindowScreens(engine::Engine& engine, int width = kWidth, int height = kHeight)
        : engine_(engine),
          onScreen_(engine.console(), width, height, engine.renderer().fontPath(), engine.renderer().boldFontPath(),
                    Keeping::OnScreen),
          inTexture_(engine.console(), width, height, engine.renderer().fontPath(), engine.renderer().boldFontPath(),
                     Keeping::InTexture),
          plain_(engine.console(), width, height, engine.renderer().fontPath(), engine.renderer().boldFontPath(),
                 Keeping::OnScreen) {}

    // Presents the stage on both and tells how far the farther of the two is
    // from the plain whole-frame render.
    int presentAndCompare() {
        const engine::Stage stage = engine_.stage(true);
        onScreen_.present(stage);
        inTexture_.present(stage);
        // Its own screen's size: a render cut into tiles of a larger one
        // clips the pictures at each tile's edge.
        SDL_Surface* plain = plain_.renderToSurface(stage, plain_.screen()->w, plain_.screen()->h);
        const int difference = std::max(largestDifference(onScreen_.screen(), plain),
                                        largestDifference(inTexture_.screen(), plain));
        SDL_FreeSurface(plain);
        return difference;
    }
    engine::Renderer& onScreen() { return onScreen_; }

private:
    engine::Engine& engine_;
    engine::Renderer onScreen_, inTexture_, plain_;
};

}  // namespace engine_testing
