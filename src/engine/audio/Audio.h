#pragma once

#include <functional>
#include <string>

/// Music, sound effects and vibration. Use it on the engine thread, or under the EngineLock.
///
/// Sounds are named as resources; a missing or broken one goes to files::reportMissing and plays nothing.
/// The device opens with the first sound that is loaded. Without one, all behaves alike but in silence.
namespace engine::audio {

/// Plays in place of the music so far.
void playMusic(const std::string& name, bool loop);
void pauseMusic();
void resumeMusic();
void stopMusic();
/// False while paused. In silence music never reaches its end.
bool isMusicPlaying();

/// One playing of an effect. Ids are not used twice, so that of an effect that is over does nothing.
using EffectId = int;
constexpr EffectId kNoEffect = 0;

/// Decodes the effect now, to spare its first playing the delay.
void preloadEffect(const std::string& name);
/// Frees the decoded effect, and stops it where it plays.
void unloadEffect(const std::string& name);
/// Plays once, over whatever else is playing. kNoEffect when the file is missing or broken.
EffectId playEffect(const std::string& name);
void pauseEffect(EffectId id);
void stopEffect(EffectId id);
void pauseAllEffects();
void resumeAllEffects();
void stopAllEffects();

/// Volumes run from 0 to 1, start at 1, and also apply to what is already playing.
void setMusicVolume(float volume);
float musicVolume();
void setEffectsVolume(float volume);
float effectsVolume();

/// A desktop has no motor, so this is only logged.
void vibrate(int milliseconds);

/// Stops and frees every sound and closes the device; the next sound opens it again. The volumes stay.
void end();

/// While silent no device is opened and nothing is decoded, so only missing files are reported.
void setSilent(bool silent);

/// Something that was started, audibly or not.
struct Played {
    enum class Kind { Music, Effect, Vibration };

    Kind kind;
    std::string name;      // of music or an effect
    int milliseconds = 0;  // of a vibration

    bool operator==(const Played&) const = default;
};

/// Lets a test or the driver hear what the game plays. There is one observer; an empty one removes it.
void setObserver(std::function<void(const Played&)> observer);

}  // namespace engine::audio
