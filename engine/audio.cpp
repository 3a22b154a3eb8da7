/*
 * Plays loaded sounds on numbered channels and keeps its own record of what each one plays. load
 * hands out ids, play ties an id to a channel at the time of the last update, and isPlaying
 * compares that start with the sound's length instead of asking the mixer. The clock moves only in
 * update, so sounds end only if it keeps being called.
 */
#include "audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "console.h"

namespace engine {

Audio::Audio(Console& console, bool deviceOpen) : console_(console), deviceOpen_(deviceOpen) {}

Audio::~Audio() {
    stopAll();
    for (auto& [id, sound] : sounds_)
        if (sound.chunk) Mix_FreeChunk(sound.chunk);
}

SoundId Audio::load(const std::string& path) {
    // Decoding needs a mixer format; without a device the file is still checked.
    Mix_Chunk* chunk = nullptr;
    double duration = 0;
    if (deviceOpen_) {
        chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            console_.print("could not load sound: " + path);
            return 0;
        }
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        const int bytes = SDL_AUDIO_BITSIZE(format) / 8;
        // The chunk is already in the mixer's output format, so its bytes convert straight to
        // time: 176400 bytes at 44100 Hz, 2 channels and 2 bytes a sample last 1000 ms.
        if (freq > 0 && channels > 0 && bytes > 0)
            duration = 1000.0 * chunk->alen / (static_cast<double>(freq) * channels * bytes);
    } else {
        SDL_RWops* f = SDL_RWFromFile(path.c_str(), "rb");
        if (!f) {
            console_.print("could not load sound: " + path);
            return 0;
        }
        SDL_RWclose(f);
    }
    // Ids only count up, so the id of a disposed sound finds nothing later.
    const SoundId id = nextId_++;
    sounds_[id] = Sound{chunk, duration, path};
    return id;
}

double Audio::durationMs(SoundId id) const {
    auto it = sounds_.find(id);
    return it == sounds_.end() ? 0 : it->second.durationMs;
}

int Audio::play(SoundId id, const PlayOptions& options) {
    auto it = sounds_.find(id);
    if (it == sounds_.end()) return 0;
    int channel = options.channel;
    // Takes the lowest idle channel. If all are busy channel stays 0, which the check below turns
    // into a failed play.
    if (channel == 0) {
        for (int c = 1; c <= kChannels && channel == 0; ++c)
            if (!isPlaying(c)) channel = c;
    }
    if (!valid(channel)) return 0;
    // Ends whatever ran there. The channel's volume is kept and applies to the new sound.
    stop(channel);
    auto& state = channels_[channel];
    state.sound = id;
    state.startMs = nowMs_;
    state.loops = options.loops;
    if (deviceOpen_ && it->second.chunk) {
        Mix_FadeInChannel(channel, it->second.chunk, options.loops, static_cast<int>(std::max(0.0, options.fadeInMs)));
        Mix_Volume(channel, static_cast<int>(std::lround(state.volume * MIX_MAX_VOLUME)));
    }
    return channel;
}

void Audio::setVolume(double volume, int channel) {
    if (!valid(channel)) return;
    channels_[channel].volume = std::clamp(volume, 0.0, 1.0);
    // The mixer's scale ends at 128, so a volume of 0.5 becomes 64.
    if (deviceOpen_) Mix_Volume(channel, static_cast<int>(std::lround(channels_[channel].volume * MIX_MAX_VOLUME)));
}

double Audio::volume(int channel) const { return valid(channel) ? channels_[channel].volume : 0; }

void Audio::rewind(int channel) {
    if (!valid(channel) || !channels_[channel].sound) return;
    // Restarts the tracked time even without a device; the mixer is restarted below with its full
    // number of loops.
    channels_[channel].startMs = nowMs_;
    if (deviceOpen_ && Mix_Playing(channel)) {
        auto it = sounds_.find(channels_[channel].sound);
        if (it != sounds_.end() && it->second.chunk)
            Mix_PlayChannel(channel, it->second.chunk, channels_[channel].loops);
    }
}

void Audio::stop(int channel) {
    if (!valid(channel)) return;
    // Clearing the sound is what makes the channel free, with or without a device.
    channels_[channel].sound = 0;
    if (deviceOpen_) Mix_HaltChannel(channel);
}

void Audio::stopAll() {
    for (int c = 1; c <= kChannels; ++c) stop(c);
}

void Audio::dispose(SoundId id) {
    auto it = sounds_.find(id);
    if (it == sounds_.end()) return;
    // Stopped before the sound goes, so no channel keeps an id that no longer exists.
    for (int c = 1; c <= kChannels; ++c)
        if (channels_[c].sound == id) stop(c);
    if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
    sounds_.erase(it);
}

bool Audio::isPlaying(int channel) const {
    if (!valid(channel)) return false;
    const auto& state = channels_[channel];
    if (!state.sound) return false;
    if (state.loops < 0) return true;
    // loops counts extra repeats: a 2000 ms sound with loops 2 plays for 6000 ms and counts as
    // finished at exactly 6000.
    const double length = durationMs(state.sound) * (state.loops + 1);
    return nowMs_ - state.startMs < length;
}

SoundId Audio::soundOn(int channel) const { return isPlaying(channel) ? channels_[channel].sound : 0; }

std::vector<int> Audio::playingChannels() const {
    std::vector<int> playing;
    for (int c = 1; c <= kChannels; ++c)
        if (isPlaying(c)) playing.push_back(c);
    return playing;
}

void Audio::update(double nowMs) {
    // The time is set first because isPlaying reads it. Clearing finished channels also means
    // rewind cannot bring an ended sound back.
    nowMs_ = nowMs;
    for (int c = 1; c <= kChannels; ++c)
        if (channels_[c].sound && !isPlaying(c)) channels_[c].sound = 0;
}

}  // namespace engine
