/*
 * Maps elapsed time to progress with one closed formula per curve, after pinning both ends.
 */
#include "engine/scene/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;  // swings a tenth of the way beyond the end
constexpr float kElasticPeriod = 0.3f;

// Negative until time passes overshoot / (overshoot + 1), about 0.63 for 1.70158, and 1 at time 1.
float backIn(float time, float overshoot) {
    return time * time * ((overshoot + 1) * time - overshoot);
}

}  // namespace

float eased(Ease ease, float time) {
    // The formulas need this: ExponentialIn alone would start at 2^-10 instead of 0.
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::SineIn: return 1 - std::cos(time * kPi / 2);
        case Ease::SineOut: return std::sin(time * kPi / 2);
        case Ease::SineInOut: return (1 - std::cos(time * kPi)) / 2;
        case Ease::BackOut: return 1 - backIn(1 - time, kOvershoot);
        case Ease::BackInOut:
            // Two half-size swings that meet at 0.5. At time 0.25, backIn(0.5) is about -0.2,
            // halved to -0.1.
            return time < 0.5f ? backIn(2 * time, kOvershoot * 1.525f) / 2
                               : 1 - backIn(2 - 2 * time, kOvershoot * 1.525f) / 2;
        case Ease::ExponentialIn: return std::exp2(10 * (time - 1));
        case Ease::ElasticOut: return 1 - std::exp2(-10 * time) * std::cos(time * 2 * kPi / kElasticPeriod);
    }
    return time;
}

}  // namespace engine
