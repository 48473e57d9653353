/*
 * Starts the dial animation partway through, so that it shows the seconds left.
 */
#include "ui/TimeNumCountDown.h"

#include "ui/AnimationBox.h"

namespace {

constexpr int kMostSeconds = 9;
constexpr int kFramesPerSecond = 30;

}  // namespace

void TimeNumCountDown::startCountDown(int seconds) {
    stopCountDown();
    engine::Armature* dial = playAnimation("daojishi");
    // With 5 seconds, 4 are skipped and the dial starts at frame 120.
    const int skipped = kMostSeconds - std::clamp(seconds, 0, kMostSeconds);
    dial->gotoFrame(static_cast<float>(skipped * kFramesPerSecond));
    addChild(dial);
}
