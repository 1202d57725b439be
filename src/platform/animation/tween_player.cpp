/*
 * Turns each frame's time into eased fractions for the tweens' step functions. TweenPlayer holds
 * the states and calls Advance in the Tweens phase; Advance and Finish both reach the target
 * through Apply, which makes the step function on first use. States no longer alive are erased
 * only after the loop.
 */
#include "platform/animation/tween_player.h"

#include <cmath>

#include "platform/runtime/runtime.h"

namespace brawnik {

void TweenState::Advance(float frameTime) {
  elapsed += frameTime;
  if (!Alive() || elapsed < delay) return;
  const double legsDone = (elapsed - delay) / seconds;
  if (!(seconds > 0) || (legs != Tween::kEndless && legsDone >= legs)) return Finish();
  // With 1.25 legs done, the second leg runs backwards at 2 - 1.25 = 0.75.
  const auto thereAndBack = static_cast<float>(std::fmod(legsDone, 2));
  Apply(EasedFraction(ease, thereAndBack <= 1 ? thereAndBack : 2 - thereAndBack));
}

void TweenState::Finish() {
  if (!Alive()) return;
  ended = true;
  // -1 % 2 is -1, so an endless tween ends at 0, as an even number of legs does.
  Apply(legs % 2 == 1 ? 1 : 0);
  if (then) then();
}

void TweenState::Apply(float fraction) {
  if (!step) {
    step = begin();
    // Finish sets ended before it gets here, so only a change tells that onStart ended the tween.
    const bool endedBefore = ended;
    if (onStart) onStart();
    if (ended != endedBefore) return;  // stopped or finished by that callback
  }
  step(fraction);
  if (onStep) onStep();
}

TweenPlayer::TweenPlayer() {
  Runtime::Current().At(Phase::Tweens).Connect(*this, [this] { Step(); });
}

Tween TweenPlayer::Add(TweenState state) {
  return Tween{tweens_.emplace_back(std::make_shared<TweenState>(std::move(state)))};
}

std::vector<Tween> TweenPlayer::TweensOf(const Tracked& target) const {
  std::vector<Tween> found;
  for (const auto& state : tweens_) {
    if (state->target.IsOf(target)) found.emplace_back(state);
  }
  return found;
}

// Tweens that a callback starts take their first step in the next frame.
void TweenPlayer::Step() {
  const float frameTime = Clock::FrameTime();
  // Callbacks may add to tweens_ and move its elements, hence the index and the count taken
  // beforehand.
  for (size_t index = 0, count = tweens_.size(); index < count; ++index) {
    TweenState& state = *tweens_[index];
    Guarded([&] { state.Advance(frameTime); });
  }
  std::erase_if(tweens_, [](const auto& state) { return !state->Alive(); });
}

}  // namespace brawnik
