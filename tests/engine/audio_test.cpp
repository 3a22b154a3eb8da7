/*
 * Plays a short tone on a headless engine and checks which channels are busy as time passes. The
 * fixture writes a WAV file into the temporary folder and loads it before each test. Tests move
 * the clock themselves with engine.advance, in milliseconds, so a check can sit just before or
 * just after a sound's end. Zero means failure: a sound id of 0 is no sound, and play returns 0
 * when it took no channel.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headless_engine.h"
#include "tests/support/wav_file.h"

using engine::Audio;
using engine::PlayOptions;
namespace fs = std::filesystem;

namespace {

class Channels : public engine_testing::HeadlessEngine, public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::writeWav(folder.sub("tone.wav"), 250);
        tone = audio().loadSound(folder.sub("tone.wav"));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with
        // sound id 0.
        ASSERT_NE(tone, 0u) << "the dummy audio driver should open";
    }
    Audio& audio() { return engine.audio(); }
    engine::SoundId tone = 0;
};

}  // namespace

TEST_F(Channels, ASoundPlaysOnItsChannelForItsDurationOnTheEngineClock) {
    EXPECT_NEAR(audio().durationMs(tone), 250, 1);
    EXPECT_EQ(audio().play(tone, PlayOptions{.channel = 5}), 5);
    EXPECT_TRUE(audio().isPlaying(5));
    EXPECT_EQ(audio().soundOn(5), tone);
    EXPECT_EQ(audio().playingChannels(), std::vector<int>{5});
    // The tone lasts 250 ms: at 240 it still plays, at 260 it has ended and the channel is free
    // again.
    engine.advance(240);
    EXPECT_TRUE(audio().isPlaying(5));
    engine.advance(20);
    EXPECT_FALSE(audio().isPlaying(5));
    EXPECT_EQ(audio().soundOn(5), 0u);
    EXPECT_TRUE(audio().playingChannels().empty());
}

TEST_F(Channels, ASoundStartedByATimerIsTimedFromThatMoment) {
    engine.advance(1000);
    engine.performWithDelay(100, [this] { audio().play(tone, PlayOptions{.channel = 2}); });
    engine.advance(100);
    ASSERT_TRUE(audio().isPlaying(2));
    // The timer fires at 1100, so the tone ends at 1350: 1345 is inside it and 1355 is past it.
    engine.advance(245);
    EXPECT_TRUE(audio().isPlaying(2));
    engine.advance(10);
    EXPECT_FALSE(audio().isPlaying(2));
}

TEST_F(Channels, LoopsRepeatTheSound) {
    // loops counts the repeats after the first pass, so 2 gives three passes of 250 ms, ending at
    // 750, between the checks at 740 and 760. A value of -1 repeats without end.
    audio().play(tone, PlayOptions{.channel = 1, .loops = 2});
    audio().play(tone, PlayOptions{.channel = 3, .loops = -1});
    engine.advance(740);
    EXPECT_EQ(audio().playingChannels(), (std::vector<int>{1, 3}));
    engine.advance(20);
    EXPECT_EQ(audio().playingChannels(), std::vector<int>{3});
    engine.advance(60000);
    EXPECT_TRUE(audio().isPlaying(3)) << "for ever";
}

TEST_F(Channels, StopRewindAndDispose) {
    audio().play(tone, PlayOptions{.channel = 1});
    audio().play(tone, PlayOptions{.channel = 2});
    audio().stop(1);
    EXPECT_FALSE(audio().isPlaying(1));

    engine.advance(200);
    audio().rewind(2);
    // By now 400 ms have passed since play, more than the tone's 250, so channel 2 is busy only
    // because the rewind restarted it at 200.
    engine.advance(200);
    EXPECT_TRUE(audio().isPlaying(2)) << "rewound, it starts over";

    audio().dispose(tone);
    EXPECT_FALSE(audio().isPlaying(2));
    EXPECT_FALSE(audio().isLoaded(tone));
    EXPECT_EQ(audio().play(tone, PlayOptions{.channel = 2}), 0);
    audio().dispose(tone);  // twice is harmless
    audio().stop(2);
    audio().rewind(7);
}

TEST_F(Channels, ChannelZeroTakesTheFirstFreeChannel) {
    EXPECT_EQ(audio().play(tone, PlayOptions{.channel = 1}), 1);
    EXPECT_EQ(audio().play(tone, {}), 2);
    EXPECT_EQ(audio().play(tone, {}), 3);
    // Channels 1 to 3 are taken, so this fills the rest up to kChannels, which is itself a valid
    // channel number.
    for (int c = 4; c <= Audio::kChannels; ++c) audio().play(tone, PlayOptions{.channel = c});
    EXPECT_EQ(audio().play(tone, {}), 0) << "all busy";
    EXPECT_EQ(audio().play(tone, PlayOptions{.channel = Audio::kChannels + 1}), 0);
    EXPECT_EQ(audio().play(tone, PlayOptions{.channel = -1}), 0);
}

TEST_F(Channels, VolumeIsClampedPerChannel) {
    struct Case {
        double asked, kept;
    };
    for (const Case c : {Case{0.4, 0.4}, Case{1.5, 1}, Case{-0.2, 0}, Case{0, 0}, Case{1, 1}}) {
        audio().setVolume(c.asked, 4);
        EXPECT_DOUBLE_EQ(audio().volume(4), c.kept) << c.asked;
    }
    EXPECT_DOUBLE_EQ(audio().volume(5), 1) << "other channels keep theirs";
    audio().setVolume(0.5, 0);
    EXPECT_DOUBLE_EQ(audio().volume(0), 0) << "no such channel";
}

TEST_F(Channels, AMissingFileIsNoSound) {
    EXPECT_EQ(audio().loadStream(folder.sub("missing.mp3")), 0u);
    EXPECT_TRUE(engine.console().contains("could not load sound: " + folder.sub("missing.mp3")));
    EXPECT_EQ(audio().play(0, {}), 0);
}

TEST_F(Channels, AnMp3Loads) {
    std::string mp3;
    const fs::path assets = BOOK_SOURCE_DIR "/audio";
    // Directory order is unspecified and the last .mp3 seen wins, so the checks below must hold
    // for whichever file that is.
    if (fs::is_directory(assets))
        for (const auto& entry : fs::directory_iterator(assets))
            if (entry.path().extension() == ".mp3") mp3 = entry.path().string();
    if (mp3.empty()) {
        if (std::system("command -v lame >/dev/null 2>&1") != 0) GTEST_SKIP() << "no MP3 here and no lame to make one";
        mp3 = folder.sub("tone.mp3");
        const std::string command = "lame --quiet " + folder.sub("tone.wav") + " " + mp3;
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    const auto stream = audio().loadStream(mp3);
    ASSERT_NE(stream, 0u) << mp3;
    EXPECT_GT(audio().durationMs(stream), 10);
    EXPECT_EQ(audio().play(stream, PlayOptions{.channel = 9, .fadeInMs = 300}), 9);
    EXPECT_TRUE(audio().isPlaying(9));
}
