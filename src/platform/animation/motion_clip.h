#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/math.h"

namespace brawnik {

struct BonePose {
  Vec3 offset{0};  // from the bone's resting place
  Quat rotation{1, 0, 0, 0};
};

struct MotionEvent {
  float time = 0;  // normalized
  std::string name;
  int argument = 0;
};

// Twists about y, then swings about x, then spreads about z: the natural order for a limb that hangs along -y.
Quat FromJointAngles(Vec3 degrees);

// A smooth curve through its keys that never overshoots them, and is flat before the first and after the last.
struct MotionCurve {
  struct Key {
    float time = 0;
    Vec3 value{0};
  };
  std::vector<Key> keys;  // in rising order of time

  Vec3 At(float time) const;
};

// One movement. All times in it are normalized: 0 is its start and 1 its end.
struct MotionClip {
  struct Track {
    int bone = 0;  // index into the graph's bones
    MotionCurve angles, offset;
  };
  // A label that holds for a stretch of the clip, such as a facial expression.
  struct Cue {
    float from = 0, to = 1;
    std::string name;
  };

  float seconds = 1;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<MotionEvent> events;  // in rising order of time
  std::vector<Cue> cues;

  // Where in the clip a playhead is after `time` runs of it.
  float Phase(float time) const;
  // A bone in `mask` takes the clip's pose; on any other bone the clip's movement is added.
  void Apply(float time, const std::vector<bool>& mask, std::span<BonePose> pose) const;
  // Appends the events from `from` up to but not including `to`, in order.
  void CollectEvents(float from, float to, std::vector<const MotionEvent*>& passed) const;
  std::string_view CueAt(float time) const;
};

}  // namespace brawnik
