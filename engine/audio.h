#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class Console;
using SoundId = std::uint64_t;  // 0: no sound

struct PlayOptions {
    int channel = 0;  // 0: the first free channel
    int loops = 0;    // extra repeats; -1 for ever
    double fadeInMs = 0;
};

// Numbered channels from 1 to kChannels on SDL_mixer. Whether a channel
// plays is tracked on the engine clock, so headless runs are exact; without
// an audio device everything works silently.
class Audio {
public:
    static constexpr int kChannels = 32;

    Audio(Console& console, bool deviceOpen);
    ~Audio();

    // A stream and a sound differ on a phone; both are decoded whole here.
    SoundId loadStream(const std::string& path) { return load(path); }
    SoundId loadSound(const std::string& path) { return load(path); }
    bool isLoaded(SoundId id) const { return sounds_.count(id) != 0; }
    double durationMs(SoundId id) const;
    // The channel it plays on, 0 when it cannot play.
    int play(SoundId id, const PlayOptions& options);
    // 0..1; higher values are the loudest.
    void setVolume(double volume, int channel);
    double volume(int channel) const;
    void rewind(int channel);
    void stop(int channel);
    void dispose(SoundId id);

    bool isPlaying(int channel) const;
    std::vector<int> playingChannels() const;
    SoundId soundOn(int channel) const;
    std::size_t loadedCount() const { return sounds_.size(); }

    void update(double nowMs);
    void stopAll();

private:
    struct Sound {
        Mix_Chunk* chunk = nullptr;
        double durationMs = 0;
        std::string path;
    };
    struct ChannelState {
        SoundId sound = 0;
        double startMs = 0;
        int loops = 0;
        double volume = 1;
    };
    SoundId load(const std::string& path);
    bool valid(int channel) const { return channel >= 1 && channel <= kChannels; }

    Console& console_;
    bool deviceOpen_;
    double nowMs_ = 0;
    std::map<SoundId, Sound> sounds_;
    ChannelState channels_[kChannels + 1];
    SoundId nextId_ = 1;
};

}  // namespace engine
