/*
 * Shared checks on alerts for the tests, one set working on a computed layout and one on rendered
 * pixels. The layout checks compare rectangles in design units: whether one lies within another,
 * whether two collide, and which words the lines carry. The pixel check renders the same stage
 * with and without its alerts and compares the two images outside the box.
 */
#pragma once
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/alert_layout.h"
#include "engine/engine.h"
#include "tests/engine/pixels.h"

namespace engine_testing {

// Edges count as inside, so a rectangle equal to the outer one passes.
inline bool inside(const engine::Bounds& inner, const engine::Bounds& outer) {
    return inner.xMin >= outer.xMin && inner.xMax <= outer.xMax && inner.yMin >= outer.yMin && inner.yMax <= outer.yMax;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: one ending at
// x = 100 and another starting at 100 pass.
inline bool overlap(const engine::Bounds& a, const engine::Bounds& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

// The box on the screen; the title and text inside its padding, each label
// inside its button; nothing on top of anything else.
inline void expectFits(const engine::AlertLayout& layout, std::size_t buttonCount) {
    using engine::AlertLayout;
    const engine::Bounds screen{0, 0, engine::kDesignWidth, engine::kDesignHeight};
    const engine::Bounds& box = layout.box;
    EXPECT_TRUE(inside(box, screen)) << "box " << box.xMin << "," << box.yMin << " - " << box.xMax << "," << box.yMax;
    const engine::Bounds words{box.xMin + AlertLayout::kPadding, box.yMin + AlertLayout::kPadding,
                               box.xMax - AlertLayout::kPadding, box.yMax - AlertLayout::kPadding};
    // A failed ASSERT leaves this helper only; the calling test carries on after it.
    ASSERT_EQ(layout.buttons.size(), buttonCount);
    // Button labels are not added to this list, since a label lies on its button by design and
    // would count as a collision.
    std::vector<engine::Bounds> taken = layout.buttons;
    for (const auto& button : layout.buttons) EXPECT_TRUE(inside(button, words));
    for (const auto& line : layout.lines) {
        SCOPED_TRACE("line \"" + line.text + "\"");
        EXPECT_GT(line.bounds.width(), 0);
        if (line.part != AlertLayout::Part::Button) {
            EXPECT_TRUE(inside(line.bounds, words)) << "width " << line.bounds.width();
            taken.push_back(line.bounds);
            continue;
        }
        int holders = 0;
        for (const auto& button : layout.buttons) holders += inside(line.bounds, button);
        EXPECT_EQ(holders, 1) << "a label lies in its button";
    }
    for (std::size_t i = 0; i < taken.size(); ++i)
        for (std::size_t j = i + 1; j < taken.size(); ++j)
            EXPECT_FALSE(overlap(taken[i], taken[j])) << i << " and " << j;
}

inline std::string withoutSpaces(std::string s) {
    std::erase(s, ' ');
    return s;
}

// The characters of one part's lines, to see that every word is shown.
inline std::string charactersShown(const engine::AlertLayout& layout, engine::AlertLayout::Part part) {
    // Wrapping turns spaces into line breaks, so callers compare this with the source text
    // stripped by withoutSpaces.
    std::string shown;
    for (const auto& line : layout.lines)
        if (line.part == part) shown += withoutSpaces(line.text);
    return shown;
}

// Pixels outside the topmost alert's box that are not the page behind, dimmed:
// what of the alert spills out of its box. With one alert open.
inline int pixelsSpilledOutOfTheBox(engine::Engine& engine) {
    constexpr double kDimmed = 1 - 0.35;
    engine::Stage stage = engine.stage(true);
    SDL_Surface* shown = engine.renderer().renderToSurface(stage);
    // Only this local stage loses its alerts, so the second render gives the undimmed page to
    // compare with.
    stage.alerts = nullptr;
    SDL_Surface* page = engine.renderer().renderToSurface(stage);
    const engine::Bounds box = engine.alerts().topmost()->layout.box;
    int spilled = 0;
    for (int y = 0; shown && page && y < shown->h; ++y)
        for (int x = 0; x < shown->w; ++x) {
            // Pixel x covers x to x + 1, and one the box touches even partly is skipped. With xMin
            // = 100.5, pixel 100 is skipped and pixel 99 is checked.
            if (x + 1 > box.xMin && x < box.xMax && y + 1 > box.yMin && y < box.yMax) continue;
            const Rgb s = pixelAt(shown, x, y), p = pixelAt(page, x, y);
            auto dimmedIs = [&](int shownValue, int pageValue) {
                // A page value of 200 should show as 130, and 128 to 132 pass, which leaves room
                // for rounding in the blend.
                return std::abs(shownValue - int(std::lround(pageValue * kDimmed))) <= 2;
            };
            if (!dimmedIs(s.r, p.r) || !dimmedIs(s.g, p.g) || !dimmedIs(s.b, p.b)) ++spilled;
        }
    if (shown) SDL_FreeSurface(shown);
    if (page) SDL_FreeSurface(page);
    // A failed render gives -1, so a caller expecting 0 fails instead of passing on nothing.
    return shown && page ? spilled : -1;
}

}  // namespace engine_testing
