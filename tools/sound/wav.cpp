/*
 * Turns a buffer of float samples into a WAV file, and a WAV file into an MP3 by running the
 * external lame program. The two steps meet only through the file on disk, so writeWav has to
 * return, closing its stream, before encodeMp3 reads the same path. Both report failure by
 * throwing std::runtime_error.
 */
#include "sound/wav.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

extern char** environ;

namespace audio {
namespace {

// WAV numbers are little-endian; splitting them by hand gives the low byte first on any host.
void put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

void writeWav(const std::filesystem::path& path, const std::vector<float>& samples) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data header make 36.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kSampleRate);
    // Bytes per second: 44100 samples of 2 bytes each, 88200.
    put32(out, kSampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (float s : samples) {
        // Scaling by 32767 keeps both ends within 16 bits: 1 becomes 32767 and -1 becomes -32767.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void encodeMp3(const std::filesystem::path& wav, const std::filesystem::path& mp3) {
    const std::string in = wav.string();
    const std::string outPath = mp3.string();
    // No ReplayGain analysis and no ID3 tag: nothing that varies between runs.
    std::vector<std::string> args{"lame", "--quiet", "--noreplaygain", "--cbr", "-b", "96",   "-m", "m",
                                  "-q",   "2",       "--resample",     "44.1",  in,   outPath};
    // These pointers refer to the strings in args, which must stay alive and unchanged until the
    // spawn call returns.
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "lame", nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot run lame (is it installed?)");
    }
    int status = 0;
    // Waiting makes the MP3 complete on return. Death by a signal counts as failure, as does a
    // non-zero exit status.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("lame failed on " + in);
    }
}

}  // namespace audio
