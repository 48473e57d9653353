/*
 * Keeps the state of the game's sound and passes requests on to a Mixer when there is one. Music
 * state, volumes and effect ids live here, so the functions also work without a device. A sound
 * that starts goes through prepareFor, which checks the file and may open the device, then through
 * the mixer, and last to the observer, which hears nothing of failures.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine::audio {
namespace {

// What was asked for, not what is heard: music that has run out is still Playing here, so
// isMusicPlaying asks the mixer as well.
enum class Music { Stopped, Playing, Paused };

struct State {
    bool silent = false;
    bool deviceWasTried = false;
    std::unique_ptr<Mixer> mixer;

    Music music = Music::Stopped;
    float musicVolume = 1;
    float effectsVolume = 1;
    EffectId lastEffect = kNoEffect;
    std::function<void(const Played&)> observer;
};

// Never destroyed: singletons may still unload their sounds while the process exits.
State& state() {
    static auto* instance = new State;
    return *instance;
}

/// Null in silence, and before the first sound.
Mixer* mixer() {
    return state().mixer.get();
}

void applyVolumes() {
    if (mixer()) mixer()->setVolumes(state().musicVolume, state().effectsVolume);
}

/// False when the sound's file is missing. Otherwise the device, if there is to be one, is now open.
bool prepareFor(const std::string& name) {
    if (!files::exists(name)) {
        files::reportMissing(name);
        return false;
    }
    if (!state().silent && !state().deviceWasTried) {
        // Noted whether or not opening succeeds, so that a machine without a device is not tried
        // again at each sound. Only end clears it.
        state().deviceWasTried = true;
        state().mixer = Mixer::open();
        // A new mixer does not know the volumes chosen before it was opened.
        applyVolumes();
    }
    return true;
}

float clampedVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;  // not std::clamp, which lets a NaN through
}

void announce(const Played& played) {
    if (state().observer) state().observer(played);
}

}  // namespace

void playMusic(const std::string& name, bool loop) {
    // Stopping comes first, so a missing or broken file leaves silence and not the earlier music.
    stopMusic();
    if (!prepareFor(name) || (mixer() && !mixer()->playMusic(name, loop))) return;
    state().music = Music::Playing;
    announce({Played::Kind::Music, name});
}

void pauseMusic() {
    if (state().music != Music::Playing) return;
    state().music = Music::Paused;
    if (mixer()) mixer()->pauseMusic();
}

void resumeMusic() {
    // Resuming needs a pause before it, so it cannot bring back music that was stopped.
    if (state().music != Music::Paused) return;
    state().music = Music::Playing;
    if (mixer()) mixer()->resumeMusic();
}

void stopMusic() {
    state().music = Music::Stopped;
    if (mixer()) mixer()->stopMusic();
}

bool isMusicPlaying() {
    return state().music == Music::Playing && !(mixer() && mixer()->isMusicOver());
}

void preloadEffect(const std::string& name) {
    if (prepareFor(name) && mixer()) mixer()->loadEffect(name);
}

void unloadEffect(const std::string& name) {
    if (mixer()) mixer()->unloadEffect(name);
}

EffectId playEffect(const std::string& name) {
    // The id is taken before anything can fail, so a failure uses one up too. The first is 1,
    // which keeps clear of kNoEffect.
    const EffectId id = ++state().lastEffect;
    if (!prepareFor(name) || (mixer() && !mixer()->playEffect(name, id))) return kNoEffect;
    announce({Played::Kind::Effect, name});
    return id;
}

void pauseEffect(EffectId id) {
    if (mixer()) mixer()->pauseEffect(id);
}

void stopEffect(EffectId id) {
    if (mixer()) mixer()->stopEffect(id);
}

void pauseAllEffects() {
    if (mixer()) mixer()->pauseAllEffects();
}

void resumeAllEffects() {
    if (mixer()) mixer()->resumeAllEffects();
}

void stopAllEffects() {
    if (mixer()) mixer()->stopAllEffects();
}

void setMusicVolume(float volume) {
    state().musicVolume = clampedVolume(volume);
    applyVolumes();
}

float musicVolume() {
    return state().musicVolume;
}

void setEffectsVolume(float volume) {
    state().effectsVolume = clampedVolume(volume);
    applyVolumes();
}

float effectsVolume() {
    return state().effectsVolume;
}

void vibrate(int milliseconds) {
    log(LogLevel::Info, "vibrating for ", milliseconds, " ms");
    announce({.kind = Played::Kind::Vibration, .milliseconds = milliseconds});
}

void end() {
    // The effect count is left alone: were it to restart, an old id could stop a new effect.
    state().music = Music::Stopped;
    state().mixer.reset();
    state().deviceWasTried = false;
}

void setSilent(bool silent) {
    // Setting the same value again leaves the music playing. A real change ends it in both
    // directions, since music started in silence has no mixer that could take it up.
    if (silent != state().silent) end();
    state().silent = silent;
}

void setObserver(std::function<void(const Played&)> observer) {
    state().observer = std::move(observer);
}

}  // namespace engine::audio
