#pragma once
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <string>

namespace testing_support {

// A 16-bit WAV of ms milliseconds at 44.1 kHz: a 440 Hz tone, or silence.
// Stereo is the mixer's own format, so its length comes out exact.
inline void writeWav(const std::string& path, int ms, std::uint16_t channels = 1, bool silent = false) {
    const std::uint32_t rate = 44100, frames = rate * static_cast<std::uint32_t>(ms) / 1000;
    const std::uint32_t bytes = frames * 2 * channels;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(channels);
    u32(rate);
    u32(rate * 2 * channels);
    u16(static_cast<std::uint16_t>(2 * channels));
    u16(16);
    out << "data";
    u32(bytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double wave = silent ? 0 : 8000 * std::sin(i * 2 * std::numbers::pi * 440 / rate);
        for (std::uint16_t c = 0; c < channels; ++c) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(wave)));
    }
}

}  // namespace testing_support
