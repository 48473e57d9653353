/*
 * Forwards the game's sound requests to the engine's audio. The single instance preloads the
 * effects when it is first asked for, and registers the shutdown of audio for process exit.
 * Effects pass through `playNormalText`, where the player's switch is checked, while music goes
 * straight to the engine.
 */
#include "util/sound/SoundManager.h"

#include <cstdlib>

#include "core/PlayerSettings.h"
#include "engine/audio/Audio.h"

using namespace engine;

namespace {

constexpr bool kLoop = true;
constexpr float kFullPercent = 100;

}  // namespace

// Never destroyed: a table scene starts the lobby's music from its destructor.
SoundManager* SoundManager::getInstance() {
    static auto* instance = new SoundManager;
    return instance;
}

SoundManager::SoundManager() {
    initSoundRes();
    // Exit handlers run in reverse order, so static objects built during the preload still exist
    // when audio ends.
    std::atexit(audio::end);
}

void SoundManager::playNormalText(const char* file) {
    // Reads the setting on every call, so a change applies from the next effect on.
    if (file && PlayerSettings::get().effectSound) audio::playEffect(file);
}

void SoundManager::PauseAllSoundEffect() {
    audio::pauseAllEffects();
}

void SoundManager::ResumeAllSoundEffect() {
    audio::resumeAllEffects();
}

void SoundManager::playBackgroundMusic() {
    audio::playMusic(csBgMusic, kLoop);
}

void SoundManager::playRoomBackgroundMusic() {
    audio::playMusic(csRoomBgMusic, kLoop);
}

void SoundManager::PauseBackgroundMusic() {
    audio::pauseMusic();
}

void SoundManager::ResumeBackgroundMusic() {
    audio::resumeMusic();
}

void SoundManager::StopBackgroundMusic() {
    audio::stopMusic();
}

void SoundManager::vibrate(long long milliseconds) {
    audio::vibrate(static_cast<int>(milliseconds));
}

void SoundManager::initSoundRes() {
    for (const char* file : kEffectFiles) audio::preloadEffect(file);
}

void SoundManager::UnloadSoundEffect(const char* file) {
    if (file) audio::unloadEffect(file);
}

void SoundManager::UnloadAllSoundEffect() {
    for (const char* file : kEffectFiles) UnloadSoundEffect(file);
    for (const char* file : kMusicFiles) UnloadSoundEffect(file);
}

// 50 percent reaches the engine as 0.5. The getters return that fraction, so multiply by 100
// before setting a value read from them.
void SetSoundEffectVolume(float percent) {
    audio::setEffectsVolume(percent / kFullPercent);
}

void SetBackgoundMusicVolume(float percent) {
    audio::setMusicVolume(percent / kFullPercent);
}

float GetSoundEffectVolume() {
    return audio::effectsVolume();
}

float GetBackgoundMusicVolume() {
    return audio::musicVolume();
}
