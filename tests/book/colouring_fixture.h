/*
 * Starts the book headless, goes straight to a colouring page and lets tests touch it, find its
 * objects and read its pixels. enterPage comes first: it creates the engine when there is none and
 * loads the scene the other page helpers look up. Input goes through the driver, and render() with
 * at() and near() turns the outcome into comparable colours.
 */
#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/paint_layer.h"
#include "pages/letter_page.h"
#include "palette/crayon_table.h"
#include "tests/book/book_fixture.h"

// The book started headless, with colouring pages entered directly.
class ColouringFixture : public BookFixture {
protected:
    // Shows colouring page n as the menu enters it: a cached copy removed first.
    book::LetterPage& enterPage(int n, engine::Effect effect = engine::Effect::None) {
        if (!engine) startBook();
        const std::string name = book::pageSceneName(n);
        // With true the view goes but the scene object stays, so references from earlier visits
        // remain good.
        if (engine->scenes().getScene(name)) engine->scenes().removeScene(name, true);
        engine->scenes().gotoScene(name, effect);
        // A page answers no input while it comes in, so an effect is waited out.
        driver->wait(effect == engine::Effect::None ? 20 : 600);
        return page(n);
    }
    book::LetterPage& page(int n) const {
        auto* scene = dynamic_cast<book::LetterPage*>(engine->scenes().getScene(book::pageSceneName(n)));
        if (!scene) throw std::runtime_error("no colouring page " + std::to_string(n));
        return *scene;
    }
    // Needs a loaded page: after removal the scene object has a null view.
    engine::Group& viewOf(int n) const { return *page(n).view(); }
    std::vector<std::string> viewNames(int n) const {
        std::vector<std::string> names;
        for (const auto& child : viewOf(n).children()) names.push_back(child->name());
        return names;
    }
    int indexIn(int n, const engine::ObjectPtr& object) const { return viewOf(n).indexOf(object.get()); }

    // A tap on the part of crayon k that shows above the page's bottom edge.
    void tapCrayon(int n, int k) {
        const auto crayon = page(n).pageObject(std::string(book::crayonRow(k).crayon));
        const engine::Bounds b = crayon->contentBounds();
        // Crayons are centred near y 1699, mostly below the screen, so the box's middle would
        // miss.
        driver->tap((b.xMin + b.xMax) / 2, 1450);
    }
    void touch(engine::TouchPhase phase, double x, double y, std::int64_t finger = 0) {
        driver->touch(phase, x, y, finger);
    }

    struct Rgb {
        int r, g, b;
        bool operator==(const Rgb&) const = default;
    };
    // The scenes as the screen shows them, without alerts or the banner.
    std::vector<std::uint32_t> render() const {
        SDL_Surface* s = engine->renderer().renderToSurface(engine->stage(false));
        std::vector<std::uint32_t> pixels;
        if (!s) return pixels;
        pixels.resize(std::size_t(s->w) * std::size_t(s->h));
        for (int y = 0; y < s->h; ++y) {
            // Copied row by row, since pitch may exceed the width in bytes.
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s->pixels) +
                                                                     y * s->pitch);
            std::copy(row, row + s->w, pixels.begin() + std::ptrdiff_t(y) * s->w);
        }
        SDL_FreeSurface(s);
        return pixels;
    }
    static Rgb at(const std::vector<std::uint32_t>& frame, int x, int y) {
        // Assumes rows of kDesignWidth pixels. An empty frame makes this throw.
        const std::uint32_t p = frame.at(std::size_t(y) * std::size_t(engine::kDesignWidth) + std::size_t(x));
        return {int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)};
    }
    // Compares channel by channel; the default of 3 absorbs rounding from blending.
    static bool near(const Rgb& a, const Rgb& b, int tolerance = 3) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
    static Rgb rgbOf(int crayon) {
        const auto& row = book::crayonRow(crayon);
        return {row.red, row.green, row.blue};
    }
};
