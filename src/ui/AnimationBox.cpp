/*
 * Loads an armature by name, starts it, and centres it in a fixed square node.
 */
#include "ui/AnimationBox.h"

using namespace engine;

namespace {

constexpr Size kBoxSize{100, 100};
constexpr int kSheetPages = 1;

}  // namespace

// The name serves as folder, file stem and armature name alike, and the files are registered
// before the armature is created from them.
Armature* playAnimation(const std::string& name) {
    addArmatureFiles("chess_animation_new/" + name + "/" + name, kSheetPages);
    auto* armature = create<Armature>(name);
    armature->play(0);
    return armature;
}

AnimationBox::AnimationBox(const std::string& name) : m_armature(playAnimation(name)) {
    setContentSize(kBoxSize);
    setAnchorPoint(kAnchorCentre);
    m_armature->setPosition(kBoxSize.centre());
    addChild(m_armature);
}
