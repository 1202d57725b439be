/*
 * Builds tweens and lets callers adjust them through weak handles. The functions in `tween` that
 * make one hand TweenPlayer a `begin`, which yields the step function that gets the fraction.
 * Value, ScaleTo and MoveTo set a value between start and goal, while ScaleBy, MoveBy and Punch
 * add only the change since their last step, so several can act on one object together. The
 * setters of Tween write into the shared state and return another handle, which lets them be
 * chained.
 */
#include "platform/animation/tween.h"

#include <utility>

#include "platform/animation/tween_player.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene_object.h"

namespace brawnik {
namespace {

// The handle is weak, so a setting for a state that is gone does nothing, and the chain still goes
// on.
template <class T>
Tween Setting(const std::weak_ptr<TweenState>& state, T TweenState::*member, T value) {
  if (const auto live = state.lock()) (*live).*member = std::move(value);
  return Tween{state};
}

// Hands `add` only what the fraction has changed by since the last step.
template <class Add>
auto Additive(Add add) {
  // Fractions of 0.25 and then 0.6 add 0.25 and 0.35, so the sum equals the latest fraction.
  return [add, applied = 0.f](float fraction) mutable { add(fraction - std::exchange(applied, fraction)); };
}

auto Growth(SceneObject& object, Vec3 growth) {
  return Additive([&object, growth](float share) { object.SetLocalScale(object.LocalScale() + growth * share); });
}

// Exact at the end, where rounding would leave a scale of nearly 0.
Vec3 Between(Vec3 from, Vec3 to, float fraction) { return fraction == 1 ? to : Mix(from, to, fraction); }

// No service is made just to find it empty: components stop their tweens while the runtime shuts down.
std::vector<Tween> TweensOf(const Tracked& target) {
  const TweenPlayer* const player = FindService<TweenPlayer>();
  return player ? player->TweensOf(target) : std::vector<Tween>{};
}

}  // namespace

Tween Tween::Eased(Ease ease) const { return Setting(state_, &TweenState::ease, ease); }
Tween Tween::Delayed(float seconds) const { return Setting(state_, &TweenState::delay, seconds); }
Tween Tween::BackAndForth(int legs) const { return Setting(state_, &TweenState::legs, legs); }
Tween Tween::OnStart(std::function<void()> call) const {
  return Setting(state_, &TweenState::onStart, std::move(call));
}
Tween Tween::OnStep(std::function<void()> call) const { return Setting(state_, &TweenState::onStep, std::move(call)); }
Tween Tween::Then(std::function<void()> call) const { return Setting(state_, &TweenState::then, std::move(call)); }

Tween::operator bool() const {
  const auto state = state_.lock();
  return state && state->Alive();
}

void Tween::Stop() const { Setting(state_, &TweenState::ended, true); }

void Tween::Finish() const {
  // The locked pointer keeps the state alive until its Finish returns.
  if (const auto state = state_.lock()) state->Finish();
}

namespace tween {

Tween Custom(const Tracked& target, float seconds, std::function<Step()> begin) {
  return Service<TweenPlayer>().Add({.target = Lifetime{target}, .seconds = seconds, .begin = std::move(begin)});
}

Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set) {
  return Custom(target, seconds,
                [=] { return [=](float fraction) { set(fraction == 1 ? to : Mix(from, to, fraction)); }; });
}

Tween ScaleTo(SceneObject& object, Vec3 scale, float seconds) {
  return Custom(object, seconds, [&object, scale] {
    // `from` is read when `begin` runs, not when the tween is made, so the scale at that moment is
    // the start.
    return [&object, scale, from = object.LocalScale()](float fraction) {
      object.SetLocalScale(Between(from, scale, fraction));
    };
  });
}

Tween PopIn(SceneObject& object, Vec3 scale, float seconds) {
  // A tween already acting on the object could go on changing the scale, so those are ended first.
  Stop(object);
  object.SetLocalScale(0);
  return ScaleTo(object, scale, seconds).Eased(Ease::OutBack);
}

Tween MoveTo(SceneObject& object, Vec3 position, float seconds) {
  return Custom(object, seconds, [&object, position] {
    return [&object, position, from = object.Position()](float fraction) {
      object.SetPosition(Between(from, position, fraction));
    };
  });
}

Tween ScaleBy(SceneObject& object, Vec3 growth, float seconds) {
  return Custom(object, seconds, [&object, growth] { return Growth(object, growth); });
}

Tween MoveBy(SceneObject& object, Vec3 worldOffset, float seconds) {
  return Custom(object, seconds, [&object, worldOffset] {
    return Additive(
        [&object, worldOffset](float share) { object.SetPosition(object.Position() + worldOffset * share); });
  });
}

Tween Punch(SceneObject& object, float strength, float seconds, int vibrato, float elasticity) {
  const auto swing = [=, grow = Growth(object, Vec3{strength})](float time) mutable {
    grow(PunchFraction(time, seconds, vibrato, elasticity));
  };
  // PunchFraction shapes the time itself, so it needs it uneased. It ends at 0, so the growth is
  // taken back in full: with strength 0.2 a scale of 1 swings up to 1.2 and ends at 1.
  return Custom(object, seconds, [swing] { return swing; }).Eased(Ease::Linear);
}

void Stop(const Tracked& target) {
  for (const Tween& running : TweensOf(target)) running.Stop();
}

void Finish(const Tracked& target) {
  // TweensOf gives a copy, so whatever Finish sets off cannot disturb the loop.
  for (const Tween& running : TweensOf(target)) running.Finish();
}

}  // namespace tween
}  // namespace brawnik
