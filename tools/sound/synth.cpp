/*
 * Builds sounds by adding sample values into float buffers that the caller owns and sizes. Notes
 * are mixed in with addNote, which turns a pitch in hertz into a wave and shapes it with an
 * envelope; lowPass and fadeEnds then rework a finished buffer in place. The wave functions keep
 * no state between calls, while Noise carries its state from one call to the next, so the order of
 * calls decides the values.
 */
#include "sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound/wav.h"

namespace audio {

// The seed must not be zero: xorshift maps 0 to 0, so each call would return -1.
float Noise::next() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483647.5f - 1.0f;
}

// Note 69 is 440 Hz and 12 steps double it, so 81 gives 880 Hz.
double midiToHertz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

float square(double phase, double duty) {
    const double p = phase - std::floor(phase);
    return p < duty ? 1.0f : -1.0f;
}

// Rises from -1 at phase 0 to 1 at phase 0.5, then falls back; 0.25 and 0.75 give 0.
float triangle(double phase) {
    const double p = phase - std::floor(phase);
    return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
}

void addNote(std::vector<float>& out, std::size_t start, std::size_t length, double hertz, Wave wave, float volume) {
    const double attack = 0.006 * kSampleRate;
    const double release = 0.03 * kSampleRate;
    const double decay = 0.18 * kSampleRate;
    // A note that runs past the buffer is cut here, and its release is measured from this earlier
    // end, so it still fades out. A start beyond the buffer adds nothing.
    const std::size_t end = std::min(out.size(), start + length);
    // A gently filtered square sounds like a toy organ rather than a buzzer.
    float smoothed = 0;
    const float smoothing = static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * 3200.0 / kSampleRate));
    for (std::size_t i = start; i < end; ++i) {
        const double t = static_cast<double>(i - start);
        const double left = static_cast<double>(end - i);
        double envelope = std::min(1.0, t / attack);
        // Decays from full level towards 0.55, which is held until the release.
        envelope *= 0.55 + 0.45 * std::exp(-t / decay);
        envelope *= std::min(1.0, left / release);
        const double phase = hertz * t / kSampleRate;
        const float raw = wave == Wave::Square ? square(phase, 0.3) : triangle(phase);
        smoothed += (raw - smoothed) * smoothing;
        out[i] += static_cast<float>(envelope) * volume * (wave == Wave::Square ? smoothed : raw);
    }
}

void fadeEnds(std::vector<float>& out, std::size_t samples) {
    // Capping at half the buffer keeps the two fades from overlapping. An empty buffer gives 0
    // here, so the loop with its division and its size() - 1 is skipped.
    samples = std::min(samples, out.size() / 2);
    for (std::size_t i = 0; i < samples; ++i) {
        // A raised cosine: the very first and last samples are almost silent.
        const double x = static_cast<double>(i) / static_cast<double>(samples);
        const float g = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
        out[i] *= g;
        out[out.size() - 1 - i] *= g;
    }
}

void lowPass(std::vector<float>& out, double cutoffHertz) {
    const float a = static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHertz / kSampleRate));
    float y = 0;
    for (float& s : out) {
        y += (s - y) * a;
        s = y;
    }
}

}  // namespace audio
