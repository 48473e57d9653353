#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"

struct Mix_Chunk;

namespace engine::audio {

/// The open audio device, with the sounds decoded for it: the audible half of Audio.h.
/// Where a name is taken, false means that the file is unusable and has been reported.
class Mixer {
public:
    /// Null when there is no device.
    static std::unique_ptr<Mixer> open();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void setVolumes(float music, float effects);

    bool playMusic(const std::string& name, bool loop);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    bool isMusicOver() const;

    bool loadEffect(const std::string& name);
    void unloadEffect(const std::string& name);
    bool playEffect(const std::string& name, EffectId id);
    void pauseEffect(EffectId id);
    void stopEffect(EffectId id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();

private:
    static constexpr int kChannels = 32;

    Mixer() = default;

    std::shared_ptr<void> m_music;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> m_effects;
    std::array<EffectId, kChannels> m_lastPlayed{};  // by channel
};

}  // namespace engine::audio
