/*
 * Turns frame time into bone poses. In each Step the playhead of every layer is moved by
 * TakeTransition and Advance, then PoseBones lays the clips over the rest pose, layer by layer,
 * and WriteBones passes the result to the scene objects. The pose buffers, the masks and bones_
 * share the graph's bone order, so one index fits them all. The graph is only read; parameters_
 * and layers_ hold what differs between animators.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/runtime.h"
#include "platform/scene/scene_object.h"

namespace brawnik {
namespace {

BonePose Between(const BonePose& from, const BonePose& to, float fraction) {
  // A quaternion and its negative are the same rotation, so `to` is negated where the dot product
  // is below 0, to keep the blend from going the long way round.
  const Quat shortWay = glm::dot(from.rotation, to.rotation) < 0 ? -to.rotation : to.rotation;
  return {Mix(from.offset, to.offset, fraction), glm::normalize(Mix(from.rotation, shortWay, fraction))};
}

}  // namespace

Animator::Animator(std::shared_ptr<const MotionGraph> graph)
    : graph_(std::move(graph)), layers_(graph_->layers.size()) {
  for (const MotionGraph::Parameter& parameter : graph_->parameters) parameters_.push_back(parameter.initial);
}

void Animator::OnAttached() {
  for (const std::string& name : graph_->bones) {
    SceneObject* const bone = Object().Find(name);
    if (!bone) throw std::invalid_argument(Object().name + " has no bone named " + name);
    bones_.push_back({bone, bone->LocalPosition()});
    rest_.push_back({.rotation = bone->LocalRotation()});
  }
  for (int bone : graph_->levelBones) bones_[bone].level = true;
  Runtime::Current().At(Phase::Animators).Connect(*this, [this] { Step(); });
  PoseBones();
}

void Animator::SetFloat(std::string_view name, float value) { parameters_[graph_->ParameterIndex(name)] = value; }

float Animator::GetFloat(std::string_view name) const { return parameters_[graph_->ParameterIndex(name)]; }

const MotionState& Animator::CurrentState(int layer) const {
  return graph_->layers.at(layer).states[layers_[layer].current.state];
}

const std::string& Animator::StateName(int layer) const { return CurrentState(layer).name; }

bool Animator::IsInStateTagged(int layer, std::string_view tag) const { return CurrentState(layer).tag == tag; }

float Animator::NormalizedTime(int layer) const { return layers_.at(layer).current.time; }

std::string_view Animator::Cue() const {
  for (int layer = 0; layer < std::ssize(layers_); ++layer) {
    const std::string_view cue = CurrentState(layer).clip.CueAt(NormalizedTime(layer));
    if (!cue.empty()) return cue;
  }
  return {};
}

// The playheads are kept, so the next active Step poses the bones from the clips again.
void Animator::TakeRestPose() {
  pose_ = rest_;
  WriteBones();
}

void Animator::Step() {
  if (!IsActive()) return;
  passed_.clear();
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    // The transition comes first, so that a new state plays this frame's time and can raise an
    // event at 0.
    TakeTransition(graph_->layers[i], layers_[i]);
    Advance(graph_->layers[i], layers_[i], static_cast<float>(Clock::FrameTime()));
  }
  PoseBones();
  for (const MotionEvent* event : passed_) eventReached(*event);
}

void Animator::TakeTransition(const MotionLayer& layer, LayerProgress& progress) {
  const auto holds = [&](const MotionTransition::Condition& condition) {
    return (parameters_[condition.parameter] != 0) == condition.wanted;
  };
  const auto taken = std::ranges::find_if(layer.transitions, [&](const MotionTransition& transition) {
    // An event at 1 has been passed only once the time is above 1, so a transition at the end does
    // not cut it off.
    return transition.from.value_or(progress.current.state) == progress.current.state &&
           (!transition.atEnd || progress.current.time > 1) && std::ranges::all_of(transition.conditions, holds);
  });
  if (taken == layer.transitions.end()) return;

  // The first layer to use a trigger clears it, and later layers no longer see it in the same
  // Step.
  for (const MotionTransition::Condition& condition : taken->conditions) {
    if (graph_->parameters[condition.parameter].trigger) parameters_[condition.parameter] = 0;
  }
  // A fade that has hardly begun goes on from its own start, which is still what shows.
  if (progress.fadeLeft <= progress.fadeLength / 2) progress.fading = progress.current;
  progress.current = {taken->to};
  progress.fadeLeft = progress.fadeLength = taken->fade;
}

void Animator::Advance(const MotionLayer& layer, LayerProgress& progress, float seconds) {
  // A speed of 0 or less stops the clip and, for the current state, the fade too.
  const auto scaled = [&](const MotionState& state) {
    const float speed = state.speed ? parameters_[*state.speed] : 1;
    return speed > 0 ? seconds * std::min(speed, kTopSpeed) : 0;
  };
  const MotionState &state = layer.states[progress.current.state], &fading = layer.states[progress.fading.state];
  // Taking off 512 whole runs leaves the phase as it is: 1024.25 becomes 512.25. It must precede
  // `before`, or the range for CollectEvents would run backwards.
  float& time = progress.current.time;
  // A loop that ran for days would otherwise outgrow the steps of a float.
  if (time > kMostRuns) time -= kMostRuns / 2;
  const float before = std::exchange(time, time + scaled(state) / state.clip.seconds);
  state.clip.CollectEvents(before, time, passed_);
  if (progress.fadeLeft <= 0) return;
  progress.fadeLeft -= scaled(state);
  progress.fading.time += scaled(fading) / fading.clip.seconds;
}

void Animator::PoseBones() {
  pose_ = rest_;
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const MotionLayer& layer = graph_->layers[i];
    const auto& [current, fading, fadeLeft, fadeLength] = layers_[i];
    // Both sides of the fade need the same lower layers beneath them, so the copy comes before the
    // current clip.
    if (fadeLeft > 0) fadingPose_ = pose_;
    layer.states[current.state].clip.Apply(current.time, layer.mask, pose_);
    if (fadeLeft <= 0) continue;
    layer.states[fading.state].clip.Apply(fading.time, layer.mask, fadingPose_);
    // The share of the old state falls from 1 to 0: with 0.05 of 0.2 seconds left it is 0.25 *
    // 0.25 * 2.5, about 0.16.
    const float share = glm::smoothstep(0.f, fadeLength, fadeLeft);
    for (std::size_t bone = 0; bone < pose_.size(); ++bone)
      pose_[bone] = Between(pose_[bone], fadingPose_[bone], share);
  }
  WriteBones();
}

void Animator::WriteBones() {
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    Bone& bone = bones_[i];
    if (!bone.object) continue;
    // A bone that no clip shifts may be placed by others.
    if (pose_[i].offset != bone.offset) bone.object->SetLocalPosition(bone.restPlace + pose_[i].offset);
    bone.offset = pose_[i].offset;
    if (!bone.level) bone.object->SetLocalRotation(pose_[i].rotation);
  }
  // World rotations depend on the parents, so these wait until the loop has turned the other
  // bones.
  for (int i : graph_->levelBones) {
    if (bones_[i].object) bones_[i].object->SetRotation(Object().Rotation() * pose_[i].rotation);
  }
}

}  // namespace brawnik
