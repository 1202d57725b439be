/*
 * Evaluates one clip at a normalized time. Phase folds a playhead's running count of runs into the
 * clip, At reads the curves there, and Apply writes them into a pose that may already hold lower
 * layers. CollectEvents needs the unfolded times instead, because it must tell one run from the
 * next.
 */
#include "platform/animation/motion_clip.h"

#include <algorithm>

namespace brawnik {
namespace {

using Keys = std::vector<MotionCurve::Key>;

// The harmonic mean of the slopes to either side, which is flat at a turning point and so cannot overshoot.
Vec3 SlopeAt(const Keys& keys, std::size_t index) {
  // Slopes of 1 and 3 give 2 * 1 * 3 / 4 = 1.5. Key times must differ, as both slopes divide by
  // their distance.
  Vec3 slope{0};
  if (index == 0 || index + 1 == keys.size()) return slope;
  const auto &before = keys[index - 1], &key = keys[index], &after = keys[index + 1];
  const Vec3 in = (key.value - before.value) / (key.time - before.time);
  const Vec3 out = (after.value - key.value) / (after.time - key.time);
  for (int axis = 0; axis < 3; ++axis) {
    if (in[axis] * out[axis] > 0) slope[axis] = 2 * in[axis] * out[axis] / (in[axis] + out[axis]);
  }
  return slope;
}

}  // namespace

Quat FromJointAngles(Vec3 degrees) {
  // A quaternion holds half the angle, so degrees are multiplied by pi / 360 and not pi / 180.
  const Vec3 half = degrees * (glm::pi<float>() / 360);
  const Quat twist{std::cos(half.y), 0, std::sin(half.y), 0};
  const Quat swing{std::cos(half.x), std::sin(half.x), 0, 0};
  const Quat spread{std::cos(half.z), 0, 0, std::sin(half.z)};
  return spread * swing * twist;
}

Vec3 MotionCurve::At(float time) const {
  if (time <= keys.front().time) return keys.front().value;
  if (!(time < keys.back().time)) return keys.back().value;
  // After these two checks there are at least two keys and `time` lies before the last, so the
  // search below ends.
  std::size_t next = 1;
  while (keys[next].time <= time) ++next;
  const Key &from = keys[next - 1], &to = keys[next];
  const float span = to.time - from.time, t = (time - from.time) / span, rest = 1 - t;
  const Vec3 bend = SlopeAt(keys, next - 1) * rest - SlopeAt(keys, next) * t;
  return Mix(from.value, to.value, t * t * (3 - 2 * t)) + bend * (span * t * rest);
}

float MotionClip::Phase(float time) const { return loop ? time - std::floor(time) : std::min(time, 1.f); }

void MotionClip::Apply(float time, const std::vector<bool>& mask, std::span<BonePose> pose) const {
  const float phase = Phase(time);
  for (const Track& track : tracks) {
    BonePose& bone = pose[track.bone];
    const bool replaces = mask[track.bone];
    if (!track.angles.keys.empty()) {
      const Quat rotation = FromJointAngles(track.angles.At(phase));
      // Multiplying on the right turns the bone within the rotation it already has.
      bone.rotation = replaces ? rotation : bone.rotation * rotation;
    }
    if (!track.offset.keys.empty()) bone.offset = track.offset.At(phase) + (replaces ? Vec3{0} : bone.offset);
  }
}

void MotionClip::CollectEvents(float from, float to, std::vector<const MotionEvent*>& passed) const {
  if (events.empty()) return;
  // An event at the very end of a run is due at the start of the next, hence the run before `from`.
  const int firstRun = loop ? std::max(Saturate<int>(from) - 1, 0) : 0, lastRun = loop ? Saturate<int>(to) : 0;
  // From 2.0 to 2.1, run 1 is searched too, where an event at time 1 is due at 1 + 1 = 2.
  for (int run = firstRun; run <= lastRun; ++run) {
    for (const MotionEvent& event : events) {
      const float due = run + event.time;
      if (due >= from && due < to) passed.push_back(&event);
    }
  }
}

std::string_view MotionClip::CueAt(float time) const {
  const float phase = Phase(time);
  for (const Cue& cue : cues) {
    if (phase >= cue.from && phase <= cue.to) return cue.name;
  }
  return {};
}

}  // namespace brawnik
