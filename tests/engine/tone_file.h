/*
 * Writes a small uncompressed WAV file, header first and then a 440 Hz sine, so tests have real
 * sound to load.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <string>

namespace engine_testing {

// A mono 16-bit tone of ms milliseconds at 44.1 kHz.
inline void writeTone(const std::string& path, int ms) {
    const std::uint32_t rate = 44100, samples = rate * ms / 1000, bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The size leaves out the first 8 bytes: for 100 ms there are 4410 samples, 8820 data bytes,
    // and 8856 is written here.
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(bytes);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 2 * std::numbers::pi * 440 / rate))));
}

}  // namespace engine_testing
