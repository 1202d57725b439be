#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace brawnik {

struct AnimationState {
  std::string name, tag;
  AnimationClip clip;        // without tracks, the layers below show through
  std::optional<int> speed;  // the parameter that scales its time
};

struct AnimationTransition {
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

struct AnimationLayer {
  std::vector<bool> mask;                        // by bone
  std::vector<AnimationState> states;            // starts in the first
  std::vector<AnimationTransition> transitions;  // the first that applies is taken
};

// The states, clips and rules that an Animator plays. It never changes, so any number of animators share one.
struct AnimationGraph {
  struct Parameter {
    std::string name;
    float initial = 0;
    bool trigger = false;
  };

  std::vector<std::string> bones;
  // Bones whose rotation is relative to the animator's object instead of their parent, so they stay level.
  std::vector<int> levelBones;
  std::vector<Parameter> parameters;
  std::vector<AnimationLayer> layers;  // later layers lie over earlier ones

  // Throws when there is none of that name.
  int ParameterIndex(std::string_view name) const;
};

}  // namespace brawnik
