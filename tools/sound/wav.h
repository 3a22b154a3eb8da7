#pragma once

#include <filesystem>
#include <vector>

namespace audio {

inline constexpr int kSampleRate = 44100;

// Writes mono 16-bit PCM; samples are clipped to [-1, 1].
void writeWav(const std::filesystem::path& path, const std::vector<float>& samples);

// Encodes a WAV file as a constant-bit-rate MP3 with `lame`, with settings
// that make the same input give the same bytes.
void encodeMp3(const std::filesystem::path& wav, const std::filesystem::path& mp3);

}  // namespace audio
