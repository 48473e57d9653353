#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Picture.h"
#include "engine/scene/Easing.h"

namespace engine {

/// An armature as its file describes it (see docs/layouts.md).
struct ArmatureData {
    enum Channel { X, Y, ScaleX, ScaleY, Rotation, Opacity, kChannels };

    struct Key {
        float frame;
        float value;
        Ease ease;  ///< of the way to this key
    };
    struct PictureKey {
        float frame;
        Picture picture;
    };
    /// How one bone changes; each list is in the order of its frames.
    struct Track {
        std::array<std::vector<Key>, kChannels> channels;
        std::vector<PictureKey> pictures;
    };
    struct Bone {
        std::string name;
        int parent = -1;  ///< always an earlier bone
        int zOrder = 0;
        Point pivot;
        Track rest;  ///< for what a movement leaves alone
    };
    struct FrameEvent {
        float frame;
        std::string name;
    };
    struct Movement {
        std::string name;
        float frames = 0;
        bool loops = false;
        std::vector<Track> tracks;  ///< one for each bone
        std::vector<FrameEvent> events;
    };

    float framesPerSecond = 30;
    std::vector<Bone> bones;
    std::vector<Movement> movements;
};

/// Loads the pages "<prefix>0.png" and "<prefix>0.plist", "<prefix>1.png" and so on of a sprite sheet, and
/// then the armature in "<prefix>.ExportJson", under the name that the file gives it. Failures are reported.
bool addArmatureFiles(const std::string& prefix, int pages);

/// Null when no file with that armature has been added.
std::shared_ptr<const ArmatureData> findArmatureData(const std::string& name);

/// Forgets the files added so far. Armatures that exist go on playing.
void purgeArmatureData();

}  // namespace engine
