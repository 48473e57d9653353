/*
 * Checks the audio engine by the sound it makes as well as by the state it reports. WAV files of
 * constant level are mixed and written to a file, whose latest sample tells which sounds are
 * playing and how loud. Levels add up, so 2000 means two effects of 1000 at full volume. The
 * fixture picks SDL's driver through the environment, which has to happen before audio starts, and
 * collects what the observer is told.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "support/Eventually.h"
#include "support/TempFolder.h"

namespace engine::audio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr int kSampleRate = 44100;
constexpr int kMusicLevel = 8000;
constexpr int kEffectLevel = 1000;

// Puts the lowest byte first; the cast drops the higher bits. 44100 is 0xAC44, so two bytes give
// 0x44, 0xAC.
std::string littleEndian(std::size_t number, int bytes) {
    std::string text;
    for (int byte = 0; byte < bytes; ++byte) text += static_cast<char>(number >> 8 * byte);
    return text;
}

/// A WAV file whose samples all have one level, so that any sample of a mix tells what is in it.
std::string flatWav(int level, int sampleCount) {
    const auto chunk = [](const char* id, const std::string& data) {
        // The length counts the data alone. No padding is added, so the data must have an even
        // size, as 16-bit samples have.
        return id + littleEndian(data.size(), 4) + data;
    };
    const std::string monoPcm16 = littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(kSampleRate, 4) +
                                  littleEndian(kSampleRate * 2, 4) + littleEndian(2, 2) + littleEndian(16, 2);
    std::string samples;
    for (int sample = 0; sample < sampleCount; ++sample) samples += littleEndian(level, 2);
    return chunk("RIFF", "WAVE" + chunk("fmt ", monoPcm16) + chunk("data", samples));
}

/// Plays through SDL's "disk" driver, which writes to a file what a speaker would get.
class AudioTest : public testing::Test {
protected:
    AudioTest() {
        // Overwrites a value that an earlier test may have left, such as "none-such".
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", speaker.c_str(), true);
        files::setSearchPaths({root.path()});
        files::write(root.path() + "music.wav", flatWav(kMusicLevel, kSampleRate / 100));
        files::write(root.path() + "effect.wav", flatWav(kEffectLevel, kSampleRate * 20));  // outlasts a test
        files::write(root.path() + "broken.wav", "RIFF....WAVE, or so it says");
        setObserver([this](const Played& each) { played.push_back(each); });
    }
    ~AudioTest() override {
        // The observer captures `this`, so it has to go before the fixture does.
        setObserver({});
        end();
    }

    /// Waits until samples of this level come out.
    bool hears(int level) const {
        constexpr std::size_t kBytesUnderWay = 16384;  // may have been mixed before the latest change
        // What was written up to here may hold the old mix, so the level counts once the file has
        // grown beyond it.
        const std::size_t stale = files::read(speaker).value_or("").size() + kBytesUnderWay;
        return eventually([&] {
            const std::string output = files::read(speaker).value_or("");
            // The latest 16-bit sample, low byte first: level 4000 is 0x0FA0, so the file must end
            // in 0xA0, 0x0F.
            return output.size() > stale && output.ends_with(littleEndian(level, 2));
        });
    }

    void expectTheStateToBehave() {
        setMusicVolume(0.3f);
        setEffectsVolume(7);
        playMusic("music.wav", true);
        EXPECT_TRUE(isMusicPlaying());
        pauseMusic();
        EXPECT_FALSE(isMusicPlaying());
        resumeMusic();
        EXPECT_TRUE(isMusicPlaying());
        stopMusic();
        // A pause can be undone, a stop cannot.
        resumeMusic();
        EXPECT_FALSE(isMusicPlaying());

        EXPECT_NE(playEffect("effect.wav"), kNoEffect);
        EXPECT_EQ(playEffect("absent.wav"), kNoEffect);
        vibrate(200);

        EXPECT_EQ(musicVolume(), 0.3f);
        EXPECT_EQ(effectsVolume(), 1);
        EXPECT_THAT(files::missingResources(), testing::Contains("absent.wav"));
        // The list is compared as a whole, so nothing may be played before this method runs. The
        // absent effect and the resumed music leave no entry.
        EXPECT_THAT(played, ElementsAre(Played{Played::Kind::Music, "music.wav"},
                                        Played{Played::Kind::Effect, "effect.wav"},
                                        Played{Played::Kind::Vibration, "", 200}));
    }

    const TempFolder root;
    const std::string speaker = root.path() + "speaker.raw";
    std::vector<Played> played;
};

TEST_F(AudioTest, MusicComesOutAtItsVolumeUntilItIsPausedStoppedOrOver) {
    setMusicVolume(0.5f);
    playMusic("music.wav", true);
    ASSERT_TRUE(hears(kMusicLevel / 2));
    pauseMusic();
    ASSERT_TRUE(hears(0));
    setMusicVolume(1);
    resumeMusic();
    ASSERT_TRUE(hears(kMusicLevel));
    stopMusic();
    ASSERT_TRUE(hears(0));

    // Not looped, so it ends by itself after 441 samples, a hundredth of a second.
    playMusic("music.wav", false);
    EXPECT_TRUE(eventually([] { return !isMusicPlaying(); }));
}

TEST_F(AudioTest, EffectsMixAndAreControlledOneByOneOrTogether) {
    const EffectId first = playEffect("effect.wav");
    const EffectId second = playEffect("effect.wav");
    ASSERT_TRUE(hears(2 * kEffectLevel));
    pauseEffect(second);
    ASSERT_TRUE(hears(kEffectLevel));
    pauseAllEffects();
    ASSERT_TRUE(hears(0));

    stopEffect(first);
    playEffect("effect.wav");
    stopEffect(first);  // must not stop the effect that took its channel
    resumeAllEffects();
    setEffectsVolume(0.25f);
    // `second` and the new effect are left: 2 * 1000 * 0.25 = 500. Had the old id stopped the new
    // effect, this would be 250.
    ASSERT_TRUE(hears(2 * kEffectLevel / 4));
    stopAllEffects();
    ASSERT_TRUE(hears(0));

    for (int count = 0; count < 100; ++count) ASSERT_NE(playEffect("effect.wav"), kNoEffect);
    unloadEffect("effect.wav");
    ASSERT_TRUE(hears(0));
}

TEST_F(AudioTest, SoundComesBackAfterEndAtTheSameVolume) {
    setEffectsVolume(0.5f);
    playMusic("music.wav", true);
    playEffect("effect.wav");
    end();
    EXPECT_FALSE(isMusicPlaying());
    playEffect("effect.wav");
    // The effect alone was started again, so the music must not add to the 500 expected here.
    EXPECT_TRUE(hears(kEffectLevel / 2));
}

TEST_F(AudioTest, BrokenFilesAreReportedAndPlayNothing) {
    files::write(root.path() + "broken.mp3", "");
    playMusic("broken.mp3", true);
    EXPECT_FALSE(isMusicPlaying());
    preloadEffect("broken.wav");
    EXPECT_EQ(playEffect("broken.wav"), kNoEffect);
    EXPECT_THAT(files::missingResources(), IsSupersetOf({"broken.mp3", "broken.wav"}));
    EXPECT_THAT(played, IsEmpty());
}

TEST_F(AudioTest, TheStateBehavesWithNoDevice) {
    setenv("SDL_AUDIODRIVER", "none-such", true);
    expectTheStateToBehave();
}

TEST_F(AudioTest, SilentModeOpensNoDevice) {
    setSilent(true);
    preloadEffect("effect.wav");
    expectTheStateToBehave();
    // The disk driver creates this file when a device is opened.
    EXPECT_FALSE(files::exists(speaker));
    setSilent(false);
}

}  // namespace
}  // namespace engine::audio
