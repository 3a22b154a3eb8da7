/*
 * Holds an eight-bit RGBA colour and the arithmetic that derives one colour from another. The
 * palette is packed from hex numbers at compile time, while darker and lighter are both blends
 * that go through mix.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace draw {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// Each cast keeps the low eight bits of the shifted number, so 0xFF9F1C gives r 255, g 159 and b
// 28.
inline constexpr Rgba rgb(std::uint32_t hex, std::uint8_t alpha = 255) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex),
            alpha};
}

inline constexpr Rgba withAlpha(Rgba c, std::uint8_t alpha) { return {c.r, c.g, c.b, alpha}; }

// t = 0 gives a, t = 1 gives b.
inline Rgba mix(Rgba a, Rgba b, float t) {
    // The added 0.5 makes the truncating cast round: 10 to 20 at t = 0.25 is 12.5, stored as 13.
    // The clamp keeps a t outside 0..1 within a byte.
    auto lerp = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::clamp(x + (y - x) * t + 0.5f, 0.0f, 255.0f));
    };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

// The target takes c's own alpha, so the blend leaves transparency unchanged.
inline Rgba darker(Rgba c, float amount) { return mix(c, Rgba{0, 0, 0, c.a}, amount); }
inline Rgba lighter(Rgba c, float amount) { return mix(c, Rgba{255, 255, 255, c.a}, amount); }

namespace palette {
inline constexpr Rgba kInk = rgb(0x2B2340);  // the dark outline colour of the whole book
inline constexpr Rgba kWhite = rgb(0xFFFFFF);
inline constexpr Rgba kRed = rgb(0xFF5A5F);
inline constexpr Rgba kOrange = rgb(0xFF9F1C);
inline constexpr Rgba kYellow = rgb(0xFFD23F);
inline constexpr Rgba kGreen = rgb(0x3BCE6F);
inline constexpr Rgba kTeal = rgb(0x2EC4B6);
inline constexpr Rgba kBlue = rgb(0x3A86FF);
inline constexpr Rgba kPurple = rgb(0x8C5CF0);
inline constexpr Rgba kPink = rgb(0xFF6FB5);
inline constexpr Rgba kSky = rgb(0xBDE7FF);
inline constexpr Rgba kGrass = rgb(0x7BD66B);
}  // namespace palette

}  // namespace draw
