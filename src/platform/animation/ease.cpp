#include "platform/animation/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/runtime/math.h"

namespace brawnik {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InBack(float time) {
  constexpr float kPullBack = 1.7f;  // a tenth of the way
  return time * time * ((kPullBack + 1) * time - kPullBack);
}

// A dropped ball: one fall, then three hops, each half as long as the one before.
float OutBounce(float time) {
  float halfHop = 1 / 2.75f;
  const float gravity = 1 / (halfHop * halfHop);
  float peak = 0;
  while (time > peak + halfHop && peak + halfHop < 0.99f) {
    peak += 1.5f * halfHop;
    halfHop /= 2;
  }
  return 1 - gravity * (halfHop * halfHop - (time - peak) * (time - peak));
}

}  // namespace

float EasedFraction(Ease ease, float time) {
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::InQuad:
      return time * time;
    case Ease::OutQuad:
      return time * (2 - time);
    case Ease::InOutSine:
      return (1 - std::cos(kPi * time)) / 2;
    case Ease::InBack:
      return InBack(time);
    case Ease::OutBack:
      return 1 - InBack(1 - time);
    case Ease::OutBounce:
      return OutBounce(time);
  }
  return time;
}

float PunchFraction(float time, float seconds, int vibrato, float elasticity) {
  if (time <= 0 || time >= 1) return 0;
  const int swings = std::max(2, Saturate<int>(vibrato * seconds));
  const auto turningPoint = [&](int index) {
    if (index == 0) return 0.f;
    const float reach = static_cast<float>(swings - index) / (swings - 1);
    return index % 2 == 1 ? reach : -reach * elasticity;
  };
  // The first swings are the quickest, so that the punch lands at once and then settles.
  const float progress = std::pow(time, 0.7f) * swings;
  const int swing = std::min(Saturate<int>(progress), swings - 1);
  return Mix(turningPoint(swing), turningPoint(swing + 1), EasedFraction(Ease::InOutSine, progress - swing));
}

}  // namespace brawnik
