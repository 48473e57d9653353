/*
 * Free functions that hand each call to the engine's audio and keep no state of their own. They
 * act on the same music and effects as SoundManager, so pausing here pauses what was started
 * there.
 */
#pragma once

#include "engine/audio/Audio.h"

// The engine's audio under older names. None of these obeys a switch, and a null file does nothing.

inline void PlayBackgroundMusic(const char* file, bool loop) {
    if (file) engine::audio::playMusic(file, loop);
}
inline void PauseBackgroundMusic() {
    engine::audio::pauseMusic();
}
inline void ResumeBackgroundMusic() {
    engine::audio::resumeMusic();
}
inline void StopBackgroundMusic() {
    engine::audio::stopMusic();
}
// Asks about the engine's own music, not another player on the device.
inline bool iPodIsPlaying() {
    return engine::audio::isMusicPlaying();
}

inline void LoadSoundEffect(const char* file) {
    if (file) engine::audio::preloadEffect(file);
}
inline void UnloadSoundEffect(const char* file) {
    if (file) engine::audio::unloadEffect(file);
}
// The id is what pausing or stopping this one effect takes; a null file gives `kNoEffect`.
inline engine::audio::EffectId PlaySoundEffect(const char* file) {
    return file ? engine::audio::playEffect(file) : engine::audio::kNoEffect;
}
inline void pauseSoundEffect(engine::audio::EffectId id) {
    engine::audio::pauseEffect(id);
}
inline void StopSoundEffect(engine::audio::EffectId id) {
    engine::audio::stopEffect(id);
}
inline void StopAllSoundEffect() {
    engine::audio::stopAllEffects();
}
inline void PauseAllSoundEffect() {
    engine::audio::pauseAllEffects();
}
inline void ResumeAllSoundEffect() {
    engine::audio::resumeAllEffects();
}

// These two do nothing.
inline void UnloadAllSoundEffect() {}
// Effects passed here play on; `StopSoundEffect` stops one by its id.
inline void StopSoundEffects(int /*count*/, int* /*ids*/) {}
