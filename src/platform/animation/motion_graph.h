#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/motion_clip.h"

namespace brawnik {

struct MotionState {
  std::string name, tag;
  MotionClip clip;           // without tracks, the layers below show through
  std::optional<int> speed;  // the parameter that scales its time
};

struct MotionTransition {
  struct Condition {
    int parameter = 0;
    bool wanted = true;
  };

  std::optional<int> from;  // nothing: from every state, the target included
  int to = 0;
  std::vector<Condition> conditions;
  bool atEnd = false;  // waits until the clip has run once
  float fade = 0;      // seconds, at speed 1
};

struct MotionLayer {
  std::vector<bool> mask;                     // by bone
  std::vector<MotionState> states;            // starts in the first
  std::vector<MotionTransition> transitions;  // the first that applies is taken
};

// The states, clips and rules that an Animator plays. It never changes, so any number of animators share one.
struct MotionGraph {
  struct Parameter {
    std::string name;
    float initial = 0;
    bool trigger = false;
  };

  std::vector<std::string> bones;
  // Bones whose rotation is relative to the animator's object instead of their parent, so they stay level.
  std::vector<int> levelBones;
  std::vector<Parameter> parameters;
  std::vector<MotionLayer> layers;  // later layers lie over earlier ones

  // Throws when there is none of that name.
  int ParameterIndex(std::string_view name) const;
};

}  // namespace brawnik
