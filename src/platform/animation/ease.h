#pragma once

namespace brawnik {

// How a tween spreads its change over its time. The "back" curves overshoot, and so leave the range 0 to 1.
enum class Ease { Linear, InQuad, OutQuad, InOutSine, InBack, OutBack, OutBounce };

// The share of the change that is made once `time` (0 to 1) of the duration has passed. Exactly 0 and 1 at the ends.
float EasedFraction(Ease ease, float time);

// A swing out to 1 and back to 0 that dies away. `vibrato` is swings a second, of which there are at least two in all,
// and `elasticity` (0 to 1) is how far it swings past its resting point.
float PunchFraction(float time, float seconds, int vibrato, float elasticity);

}  // namespace brawnik
