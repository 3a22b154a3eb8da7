/*
 * Composes two sounds from arithmetic alone and stores each as an MP3. Each sound starts as a
 * silent buffer of its full length; the helpers add their parts into it at computed sample
 * offsets, and the finished mix is then filtered or levelled and faded at the ends. The tune's
 * parts share one time grid of eighth notes, with eight steps to a bar, so melody, bass and drums
 * line up without knowing of each other. Fixed noise seeds make repeated runs produce the same
 * samples.
 */
#include "sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "asset_inventory.h"
#include "sound/synth.h"
#include "sound/wav.h"

namespace assets {
namespace {

using audio::kSampleRate;

constexpr double kPi = std::numbers::pi;

// Converts a time or a duration to a count of samples, rounded to the nearest: 0.25 s is 11025.
std::size_t seconds(double s) { return static_cast<std::size_t>(std::lround(s * kSampleRate)); }

// One blade of the shutter: a bright burst of noise over a short low thump.
void shutterBlade(std::vector<float>& out, std::size_t start, float volume, audio::Noise& noise) {
    float low = 0;
    // The blade stops after 60 ms or at the end of the buffer, whichever comes first.
    for (std::size_t i = 0; start + i < out.size() && i < seconds(0.06); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const float n = noise.next();
        low += (n - low) * 0.25f;  // what remains after removing this is the bright part
        // The noise dies away twice as fast as the 170 Hz thump, so the click is heard first and
        // the low tail outlasts it.
        const double burst = std::exp(-t / 0.006);
        const double thump = std::sin(2 * kPi * 170 * t) * std::exp(-t / 0.012);
        out[start + i] += volume * static_cast<float>((n - low) * burst * 0.9 + thump * 0.6);
    }
}

std::vector<float> shutter() {
    std::vector<float> out(seconds(0.3), 0.0f);
    audio::Noise noise(0x5EED1234u);
    shutterBlade(out, seconds(0.004), 1.0f, noise);
    // The second blade continues the same noise sequence, so its grain differs from the first. It
    // starts at 105 ms, after the first has ended at 64 ms.
    shutterBlade(out, seconds(0.105), 0.7f, noise);
    audio::lowPass(out, 9000);
    // The 2 ms fade is over before the first blade begins at 4 ms, so it doesn't dull the attack.
    audio::fadeEnds(out, seconds(0.002));
    return out;
}

// The tune: 16 bars of 4/4 at 120 beats a minute, 32 seconds, in C major.
// Melody in eighths as MIDI notes; kHold extends the note before, kRest is silence.
constexpr int kHold = -1;
// Both markers must stay at or below zero, because addMelody takes any positive value as a note.
constexpr int kRest = 0;
constexpr int kBars = 16;
// Seconds per eighth: a beat at 120 a minute lasts 0.5 s, and an eighth is half of that.
constexpr double kEighth = 0.25;

// One row per bar. A hold extends a note within its own row only, so a hold in the first column
// would be silent.
constexpr std::array<std::array<int, 8>, kBars> kMelody{{
    {60, 64, 67, 64, 72, kHold, 67, kHold},
    {67, 71, 74, 71, 67, kHold, 62, kHold},
    {69, 72, 76, 72, 69, kHold, 64, kHold},
    {65, 69, 72, 69, 77, kHold, 76, 74},
    {72, kHold, 67, 64, 72, kHold, 76, kHold},
    {77, 76, 74, 72, 69, kHold, 72, kHold},
    {74, kHold, 71, 67, 74, 76, 77, 74},
    {72, kHold, kHold, kHold, 67, kHold, 64, kHold},
    {69, kHold, 72, kHold, 77, kHold, 76, 74},
    {72, kHold, 67, kHold, 64, 67, 72, kHold},
    {71, kHold, 74, kHold, 79, kHold, 77, 76},
    {76, kHold, 72, kHold, 69, 72, 76, kHold},
    {77, kHold, 76, kHold, 74, kHold, 72, kHold},
    {76, kHold, 74, kHold, 72, kHold, 67, kHold},
    {67, 69, 71, 72, 74, 76, 77, 79},
    {72, kHold, kHold, kHold, kRest, kRest, kRest, kRest},
}};

// Bass roots per bar (C G Am F C F G C, then F C G Am F C G C).
constexpr std::array<int, kBars> kRoots{48, 43, 45, 41, 48, 41, 43, 48, 41, 48, 43, 45, 41, 48, 43, 48};

void addMelody(std::vector<float>& out) {
    for (int bar = 0; bar < kBars; ++bar) {
        for (int step = 0; step < 8; ++step) {
            const int note = kMelody[static_cast<std::size_t>(bar)][static_cast<std::size_t>(step)];
            // Rests need no sound, and holds were already counted in the length of the note before
            // them.
            if (note <= 0) continue;
            int length = 1;
            for (int next = step + 1;
                 next < 8 && kMelody[static_cast<std::size_t>(bar)][static_cast<std::size_t>(next)] == kHold; ++next) {
                ++length;
            }
            // In the first bar, the 72 at step 4 is followed by one hold: it starts at 1.0 s and
            // lasts 0.5 s.
            const double start = (bar * 8 + step) * kEighth;
            audio::addNote(out, seconds(start), seconds(length * kEighth), audio::midiToHertz(note),
                           audio::Wave::Square, 0.2f);
        }
    }
}

void addBass(std::vector<float>& out) {
    for (int bar = 0; bar < kBars; ++bar) {
        const int root = kRoots[static_cast<std::size_t>(bar)];
        // The last beat of the last bar stays silent so the loop starts clean.
        const int beats = bar == kBars - 1 ? 3 : 4;
        for (int beat = 0; beat < beats; ++beat) {
            // Beats alternate between the root and the fifth above it, 7 semitones up: 48, 55, 48,
            // 55 in the first bar.
            const int note = beat % 2 == 0 ? root : root + 7;
            // Sounding for 0.45 s of each 0.5 s beat leaves a short gap that separates repeated
            // notes.
            audio::addNote(out, seconds((bar * 8 + beat * 2) * kEighth), seconds(2 * kEighth * 0.9),
                           audio::midiToHertz(note), audio::Wave::Triangle, 0.32f);
        }
    }
}

void addDrums(std::vector<float>& out) {
    audio::Noise noise(0xC0FFEEu);
    for (int bar = 0; bar < kBars; ++bar) {
        for (int step = 0; step < 8; ++step) {
            const std::size_t start = seconds((bar * 8 + step) * kEighth);
            // Leaves the final beat without drums, matching the bass; of the two steps dropped,
            // step 7 would have had a shaker.
            if (bar == kBars - 1 && step >= 6) break;
            if (step % 4 == 0) {
                // A soft kick: a sine falling in pitch.
                double phase = 0;
                for (std::size_t i = 0; i < seconds(0.15) && start + i < out.size(); ++i) {
                    const double t = static_cast<double>(i) / kSampleRate;
                    // The pitch glides from 120 Hz towards 50 Hz, so the phase is summed sample by
                    // sample; multiplying the current frequency by t would bend the pitch wrongly.
                    phase += (50 + 70 * std::exp(-t / 0.03)) / kSampleRate;
                    out[start + i] += static_cast<float>(0.35 * std::sin(2 * kPi * phase) * std::exp(-t / 0.06));
                }
            }
            if (step % 2 == 1) {
                // A light shaker on the off-beats.
                float low = 0;
                for (std::size_t i = 0; i < seconds(0.05) && start + i < out.size(); ++i) {
                    const double t = static_cast<double>(i) / kSampleRate;
                    const float n = noise.next();
                    // Tracks the slow part of the noise, which is subtracted below to leave the
                    // hiss.
                    low += (n - low) * 0.3f;
                    out[start + i] += static_cast<float>(0.05 * (n - low) * std::exp(-t / 0.012));
                }
            }
        }
    }
}

std::vector<float> tune() {
    // 16 bars of 8 eighths at 0.25 s make 32 s, or 1411200 samples.
    std::vector<float> out(seconds(kBars * 8 * kEighth), 0.0f);
    addMelody(out);
    addBass(out);
    addDrums(out);
    // The parts are summed without a limit, so the level is measured once all three are in.
    // Scaling the peak to 0.8 keeps writeWav from clipping, and the check avoids dividing by zero
    // on a silent buffer.
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::abs(s));
    if (peak > 0) {
        for (float& s : out) s *= 0.8f / peak;
    }
    audio::fadeEnds(out, seconds(0.015));
    return out;
}

void encode(AssetWriter& out, const SoundAsset& asset, const std::vector<float>& samples) {
    const std::filesystem::path mp3 = out.audioPath(std::string(asset.file));
    std::filesystem::path wav = mp3;
    // The intermediate WAV sits beside the MP3 under the same stem, and is removed once encodeMp3
    // has returned without throwing.
    wav.replace_extension(".wav");
    audio::writeWav(wav, samples);
    audio::encodeMp3(wav, mp3);
    std::filesystem::remove(wav);
}

}  // namespace

void writeSounds(AssetWriter& out) {
    encode(out, kShutterSound, shutter());
    encode(out, kMusic, tune());
}

}  // namespace assets
