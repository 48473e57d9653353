#pragma once

#include <string>

#include "engine/animation/Armature.h"

/// A new armature of that name from "chess_animation_new/", which plays its first movement.
engine::Armature* playAnimation(const std::string& name);

/// A square of 100 units, anchored at its centre, where an animation plays.
class AnimationBox : public engine::Node {
public:
    explicit AnimationBox(const std::string& name);

protected:
    engine::Armature* const m_armature;
};
