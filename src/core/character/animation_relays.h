#pragma once

#include "platform/animation/animator.h"
#include "platform/scene/scene_object.h"

// Components beside a lifter's animator that pass its clips' events on to whatever the scene wires to them.
namespace brawnik {

class LiftEvent : public Component {
 public:
  void Lift() { OnLift(); }

  Signal<> OnLift;

 private:
  void OnCreate() override {
    Object().Get<Animator>()->eventReached.Connect(*this, [this](const MotionEvent& event) {
      if (event.name == "Lift") Lift();
    });
  }
};

class AnimFinishEvent : public Component {
 public:
  void AnimFinish(int handIndex) { OnAnimFinish(handIndex); }

  Signal<int> OnAnimFinish;

 private:
  void OnCreate() override {
    Object().Get<Animator>()->eventReached.Connect(*this, [this](const MotionEvent& event) {
      if (event.name == "AnimFinish") AnimFinish(event.argument);
    });
  }
};

}  // namespace brawnik
