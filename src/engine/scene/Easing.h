#pragma once

namespace engine {

enum class Ease { Linear, SineIn, SineOut, SineInOut, BackOut, BackInOut, ExponentialIn, ElasticOut };

/// How far a change has come when `time` (0 to 1) of it has passed. Some curves overshoot on the way;
/// all start at exactly 0 and end at exactly 1.
float eased(Ease ease, float time);

}  // namespace engine
