#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/animation/tween.h"

namespace brawnik {

// All there is to one tween. Any of its callbacks may stop it, finish it or start others.
struct TweenState {
  Lifetime target;
  float seconds = 0;
  std::function<tween::Step()> begin;
  Ease ease = Ease::OutQuad;
  float delay = 0;
  int legs = 1;
  std::function<void()> onStart, onStep, then;

  tween::Step step;  // empty until the delay is over
  double elapsed = 0;
  bool ended = false;

  bool Alive() const { return !ended && !target.Ended(); }
  void Advance(float frameTime);
  void Finish();

 private:
  void Apply(float fraction);
};

// The service that owns the running tweens and steps them, in the order in which they were made.
class TweenPlayer : public Tracked {
 public:
  TweenPlayer();

  Tween Add(TweenState state);
  std::vector<Tween> TweensOf(const Tracked& target) const;

 private:
  void Step();

  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace brawnik
