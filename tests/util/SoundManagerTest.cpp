/*
 * Plays sounds through SoundManager and the older free functions and checks what reaches the audio
 * layer. The fixture registers an observer that writes file names and vibration times into one
 * list, in the order they occur. The tests compare that list with the expected names, so an
 * unwanted sound fails them as much as a missing one.
 */
#include "util/sound/SoundManager.h"

#include "core/PlayerSettings.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "util/sound/legacy/SoundFunctions.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class SoundManagerTest : public EngineTest {
protected:
    SoundManagerTest() {
        audio::setObserver([this](const audio::Played& played) {
            const bool isVibration = played.kind == audio::Played::Kind::Vibration;
            heard.push_back(isVibration ? std::to_string(played.milliseconds) + " ms" : played.name);
        });
    }
    // The observer holds a pointer to this fixture, so it has to be gone before the fixture is.
    ~SoundManagerTest() override { audio::setObserver({}); }

    /// In the order of kEffectFiles.
    void playEveryEffect() {
        const auto playCalls = [this](bool male) {
            sounds.playPass(male);
            sounds.playDouble(male);
            sounds.playDouble2(male);
        };
        sounds.playAlarm();
        sounds.playBack();
        sounds.playClick();
        playCalls(false);
        sounds.playGameLose();
        sounds.playGameWin();
        playCalls(true);
        sounds.playOutPocker();
        sounds.playSelect();
        sounds.playSendPoker();
        sounds.playShow();
        sounds.playOnturn();
        sounds.playTips();
        sounds.playWindun();
    }

    SoundManager& sounds = *SoundManager::getInstance();
    std::vector<std::string> heard;
};

TEST_F(SoundManagerTest, EverySoundHasItsOwnFileWhichDecodes) {
    // Chosen before sound is switched on, so that SDL opens its dummy driver and no real device is
    // needed.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    audio::setSilent(false);
    addResource("broken.wav", "RIFF");
    sounds.playNormalText("broken.wav");  // is noticed only if files really are decoded

    playEveryEffect();
    EXPECT_THAT(heard, ElementsAreArray(kEffectFiles));

    // Leaves the list to the two music calls alone.
    heard.clear();
    sounds.playBackgroundMusic();
    sounds.playRoomBackgroundMusic();
    EXPECT_THAT(heard, ElementsAre("bg.mp3", "MusicLobby.mp3"));
    EXPECT_THAT(files::missingResources(), ElementsAre("broken.wav"));
}

// The switch acts on the manager's own effects. Music, vibration and the free PlaySoundEffect()
// are still heard with it off.
TEST_F(SoundManagerTest, TheEffectSwitchSilencesOnlyTheEffects) {
    PlayerSettings::get().effectSound = false;
    playEveryEffect();
    sounds.playNormalText(csClick);
    EXPECT_THAT(heard, IsEmpty());

    sounds.playBackgroundMusic();
    sounds.vibrate(2);
    PlaySoundEffect(csClick);
    EXPECT_THAT(heard, ElementsAre("bg.mp3", "2 ms", "btn.wav"));
    EXPECT_TRUE(iPodIsPlaying());
    sounds.StopBackgroundMusic();
    EXPECT_FALSE(iPodIsPlaying());
}

TEST_F(SoundManagerTest, VolumesAreSetInPercent) {
    SetSoundEffectVolume(50);
    SetBackgoundMusicVolume(25);
    // Set as 50 and read back as a fraction. Both 0.5 and 0.25 are exact in a float, so they can
    // be compared for equality.
    EXPECT_EQ(GetSoundEffectVolume(), 0.5f);
    EXPECT_EQ(GetBackgoundMusicVolume(), 0.25f);
}

TEST_F(SoundManagerTest, ANullFileDoesNothing) {
    sounds.playNormalText(nullptr);
    sounds.UnloadSoundEffect(nullptr);
    PlayBackgroundMusic(nullptr, true);
    LoadSoundEffect(nullptr);
    UnloadSoundEffect(nullptr);
    PlaySoundEffect(nullptr);
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
