/*
 * Plays sounds on one SDL_mixer device. Mixer::open starts SDL's audio and then the device, and
 * the destructor frees the sounds before it closes both. There is one piece of music at a time,
 * while effects are decoded once, kept by name and played on a fixed set of channels. m_lastPlayed
 * notes the id that each channel was last given, and pausing or stopping by id searches it.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;  // 23 ms

constexpr int kEveryChannel = -1;
constexpr int kAnyFreeChannel = -1;
constexpr int kOnce = 0;
constexpr int kForever = -1;

// With a MIX_MAX_VOLUME of 128, 0.5 gives 64. The volume must not be negative, which SDL_mixer
// takes as a query and not as a setting.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

bool reportUnusable(const std::string& name) {
    files::reportMissing(name, Mix_GetError());
    return false;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames) == 0) {
        // SDL_mixer begins with 8 channels; m_lastPlayed has room for kChannels.
        Mix_AllocateChannels(kChannels);
        return std::unique_ptr<Mixer>(new Mixer);
    }
    log(LogLevel::Warning, "no audio device, so there will be no sound: ", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

Mixer::~Mixer() {
    // The sounds go first: left to the members' own destructors, they would be freed after the
    // device had closed.
    m_music.reset();
    m_effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::setVolumes(float music, float effects) {
    Mix_VolumeMusic(mixerVolume(music));
    Mix_Volume(kEveryChannel, mixerVolume(effects));
}

bool Mixer::playMusic(const std::string& name, bool loop) {
    Mix_Music* music = Mix_LoadMUS(files::fullPath(name).c_str());
    if (!music) return reportUnusable(name);
    // This frees the earlier music, which also halts it. The shared_ptr<void> remembers how to
    // free it, so the header needs no type for it.
    m_music.reset(music, Mix_FreeMusic);
    return Mix_PlayMusic(music, loop ? kForever : kOnce) == 0 || reportUnusable(name);
}

void Mixer::pauseMusic() {
    Mix_PauseMusic();
}

void Mixer::resumeMusic() {
    Mix_ResumeMusic();
}

void Mixer::stopMusic() {
    // Mix_FreeMusic halts what it frees, so no halt is needed before it.
    m_music.reset();
}

bool Mixer::isMusicOver() const {
    // SDL_mixer counts paused music as playing, so a pause is not taken for the end.
    return !Mix_PlayingMusic();
}

bool Mixer::loadEffect(const std::string& name) {
    if (m_effects.contains(name)) return true;
    Mix_Chunk* effect = Mix_LoadWAV(files::fullPath(name).c_str());
    if (!effect) return reportUnusable(name);
    m_effects[name].reset(effect, Mix_FreeChunk);
    return true;
}

void Mixer::unloadEffect(const std::string& name) {
    // Mix_FreeChunk halts the channels that still play the chunk.
    m_effects.erase(name);
}

bool Mixer::playEffect(const std::string& name, EffectId id) {
    if (!loadEffect(name)) return false;
    // Paused channels count as busy too. With all of them busy, each entry belongs to a current
    // effect, and as ids rise, the lowest is the earliest: if 1 to 32 are playing, 33 takes the
    // place of 1.
    if (Mix_Playing(kEveryChannel) == kChannels) stopEffect(std::ranges::min(m_lastPlayed));  // the oldest
    const int channel = Mix_PlayChannel(kAnyFreeChannel, m_effects[name].get(), kOnce);
    if (channel < 0) return reportUnusable(name);
    m_lastPlayed[channel] = id;
    return true;
}

void Mixer::pauseEffect(EffectId id) {
    for (int channel = 0; channel < kChannels; ++channel) {
        // A channel keeps its id after the effect is over, until it is used again; pausing or
        // halting it then changes nothing.
        if (m_lastPlayed[channel] == id) Mix_Pause(channel);
    }
}

void Mixer::stopEffect(EffectId id) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (m_lastPlayed[channel] == id) Mix_HaltChannel(channel);
    }
}

void Mixer::pauseAllEffects() {
    Mix_Pause(kEveryChannel);
}

void Mixer::resumeAllEffects() {
    Mix_Resume(kEveryChannel);
}

void Mixer::stopAllEffects() {
    Mix_HaltChannel(kEveryChannel);
}

}  // namespace engine::audio
