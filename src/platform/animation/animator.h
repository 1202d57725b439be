#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/motion_graph.h"
#include "platform/runtime/signal.h"
#include "platform/scene/component.h"

namespace brawnik {

// Plays an MotionGraph on the objects below its own, which it finds by name when it is added.
// While it is disabled or hidden, its time stands still and the bones are left alone.
//
// Once a frame, after the tweens, each layer takes at most one transition and moves on in time; then the bones are
// posed and the events that were passed are raised. A layer is in the new state from the first frame of a cross-fade,
// and only that state raises events. Naming a parameter or layer that the graph lacks throws.
class Animator : public Component {
 public:
  explicit Animator(std::shared_ptr<const MotionGraph> graph);

  // A trigger stays set until a transition uses it.
  void Fire(std::string_view trigger) { SetBool(trigger, true); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  const std::string& StateName(int layer) const;
  bool IsInStateTagged(int layer, std::string_view tag) const;
  // Runs of the clip since the state began: 0.5 is half way, 2.5 is half way through the third loop.
  float NormalizedTime(int layer) const;
  // The cue of the first layer that has one now, or nothing.
  std::string_view Cue() const;

  // Puts the bones as they were before any clip moved them.
  void TakeRestPose();

  // Raised exactly once each time a clip passes one of its events, however long the frame was.
  Signal<const MotionEvent&> eventReached;

 private:
  static constexpr float kTopSpeed = 1000, kMostRuns = 1024;

  struct Bone {
    Handle<SceneObject> object;
    Vec3 restPlace{0}, offset{0};
    bool level = false;
  };
  struct Playhead {
    int state = 0;
    float time = 0;  // normalized
  };
  struct LayerProgress {
    Playhead current, fading;
    float fadeLeft = 0, fadeLength = 0;
  };

  void OnAttached() override;
  void Step();
  void TakeTransition(const MotionLayer& layer, LayerProgress& progress);
  void Advance(const MotionLayer& layer, LayerProgress& progress, float seconds);
  void PoseBones();
  void WriteBones();
  const MotionState& CurrentState(int layer) const;

  std::shared_ptr<const MotionGraph> graph_;
  std::vector<float> parameters_;
  std::vector<LayerProgress> layers_;
  std::vector<Bone> bones_;
  std::vector<BonePose> rest_, pose_, fadingPose_;
  std::vector<const MotionEvent*> passed_;
};

}  // namespace brawnik
