#pragma once

#include <cstdint>
#include <vector>

namespace audio {

// A reproducible noise source (no global random state).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    float next();  // uniform in [-1, 1]

private:
    std::uint32_t state_;
};

double midiToHertz(int note);

// Soft-edged square (duty 0..1) and triangle at a phase in cycles.
float square(double phase, double duty);
float triangle(double phase);

// Mixes a note into `out` starting at sample `start`: attack, decay towards
// a sustain level, and a short release at the end so no note clicks.
enum class Wave { Square, Triangle };
void addNote(std::vector<float>& out, std::size_t start, std::size_t length, double hertz, Wave wave, float volume);

// Fades the first and last `samples` of the buffer to zero.
void fadeEnds(std::vector<float>& out, std::size_t samples);

// A one-pole low-pass filter, in place.
void lowPass(std::vector<float>& out, double cutoffHertz);

}  // namespace audio
