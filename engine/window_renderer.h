#pragma once

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

// The renderer for a window: the accelerated one with vsync, unless its GL
// is a software rasterizer (no GPU): then SDL's software renderer on the
// window's own surface, which keeps its pixels, so a frame costs only what
// changed and presents only that. Null when there is none.
SDL_Renderer* createWindowRenderer(SDL_Window* window);

}  // namespace engine
