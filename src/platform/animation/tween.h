#pragma once

#include <functional>
#include <memory>

#include "platform/animation/ease.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/math.h"

namespace brawnik {

class SceneObject;
struct TweenState;

// A change spread over game time. It runs by itself from the moment it is made, also while its target is hidden, and
// dies with its target. This class only refers to it, and can be dropped or outlive it.
//
//   tween::ScaleTo(card, Vec3{0}, 0.5f).Eased(Ease::InBack).Delayed(1).Then([&card] { card.Hide(); });
class Tween {
 public:
  static constexpr int kEndless = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  // Ease::OutQuad unless set.
  Tween Eased(Ease ease) const;
  // The value to start from is read when the delay is over.
  Tween Delayed(float seconds) const;
  // Runs `legs` times, every other time backwards.
  Tween BackAndForth(int legs = kEndless) const;
  // Called when the delay is over, after every step, and at the end.
  Tween OnStart(std::function<void()> call) const;
  Tween OnStep(std::function<void()> call) const;
  Tween Then(std::function<void()> call) const;

  // True until it ends or is stopped.
  explicit operator bool() const;
  // Leaves the value where it is, and does not call Then.
  void Stop() const;
  // Jumps to the end and calls Then. An endless tween ends where it began.
  void Finish() const;

 private:
  std::weak_ptr<TweenState> state_;
};

namespace tween {

Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set);

Tween ScaleTo(SceneObject& object, Vec3 scale, float seconds);
// Sets the scale to 0 and grows it with an overshoot, after stopping the object's other tweens.
Tween PopIn(SceneObject& object, Vec3 scale = Vec3{1}, float seconds = 0.5f);
// To a position in the world, which for a widget is a screen point.
Tween MoveTo(SceneObject& object, Vec3 position, float seconds);

// These three add to whatever else changes the object, so any number can overlap and leave nothing behind.
Tween ScaleBy(SceneObject& object, Vec3 growth, float seconds);
Tween MoveBy(SceneObject& object, Vec3 worldOffset, float seconds);
// Swells the scale by `strength` on each axis and lets it swing back; see PunchFraction.
Tween Punch(SceneObject& object, float strength, float seconds, int vibrato = 10, float elasticity = 1);

// `begin` runs when the tween starts, and returns what to do with the eased fraction at each step.
using Step = std::function<void(float fraction)>;
Tween Custom(const Tracked& target, float seconds, std::function<Step()> begin);

// Of a member of the target, such as the pitch of an audio source.
template <class T>
Tween MemberTo(const Tracked& target, T& member, T to, float seconds) {
  return Custom(target, seconds, [&member, to] {
    return [&member, to, from = member](float fraction) { member = fraction == 1 ? to : Mix(from, to, fraction); };
  });
}

// Of anything with a `color`. The target is that component, not its object.
template <class Colored>
Tween ColorTo(Colored& colored, Color color, float seconds) {
  return MemberTo(colored, colored.color, color, seconds);
}
template <class Colored>
Tween FadeTo(Colored& colored, float alpha, float seconds) {
  return MemberTo(colored, colored.color.a, alpha, seconds);
}

// Tween::Stop and Tween::Finish for every tween of the target.
void Stop(const Tracked& target);
void Finish(const Tracked& target);

}  // namespace tween
}  // namespace brawnik
