#pragma once

#include "util/sound/SoundFiles.h"

/// Plays the game's effects and music, and makes the device vibrate. Effects obey the player's switch;
/// for music and vibration that is left to the caller. Use it on the engine thread.
class SoundManager {
public:
    /// The first call loads the effects. All sound ends when the process exits.
    static SoundManager* getInstance();

    void playAlarm() { playNormalText(csAlarm); }
    void playBack() { playNormalText(csBack); }
    void playClick() { playNormalText(csClick); }
    void playSelect() { playNormalText(csSelect); }
    void playShow() { playNormalText(csShow); }
    void playTips() { playNormalText(csTip); }

    void playPass(bool male) { playNormalText(male ? csMalepass : csFeMalepass); }
    void playDouble(bool male) { playNormalText(male ? csMaledouble : csFeMaledouble); }
    void playDouble2(bool male) { playNormalText(male ? csMaledouble2 : csFeMaledouble2); }

    void playSendPoker() { playNormalText(csSendPoker); }
    void playOnturn() { playNormalText(csOnturn); }
    void playOutPocker() { playNormalText(csOutPocker); }
    void playWindun() { playNormalText(csWindun); }
    void playGameWin() { playNormalText(csGameWin); }
    void playGameLose() { playNormalText(csGameLose); }

    /// Plays any effect once, unless effects are switched off.
    void playNormalText(const char* file);
    void PauseAllSoundEffect();
    void ResumeAllSoundEffect();

    /// The lobby's music, over and over.
    void playBackgroundMusic();
    /// The table's music, over and over.
    void playRoomBackgroundMusic();
    void PauseBackgroundMusic();
    void ResumeBackgroundMusic();
    void StopBackgroundMusic();

    void vibrate(long long milliseconds);

    void initSoundRes();
    void UnloadSoundEffect(const char* file);
    void UnloadAllSoundEffect();

private:
    SoundManager();
};

/// Volumes are set in percent, and read from 0 to 1.
void SetSoundEffectVolume(float percent);
void SetBackgoundMusicVolume(float percent);
float GetSoundEffectVolume();
float GetBackgoundMusicVolume();
