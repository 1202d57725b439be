/*
 * Poses a skeleton from the body's shape weights. Follow compares the current weights with those
 * last fitted and calls Fit only when they differ. Fit turns them into one share per build, from
 * which the patch's opacity and the bones' positions and rotations are blended.
 */
#include "core/character/physique.h"

#include "platform/animation/motion_clip.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene_object.h"

namespace brawnik {

void Physique::OnAttached() {
  // No weights have been read yet, so this first fit uses the plan's base shares alone.
  Fit();
  // After the frame's callbacks have set the weights, and before the late ones read the hands.
  Runtime::Current().At(Phase::Animators).Connect(*this, [this] { Follow(); });
}

void Physique::Follow() {
  if (!body_) return;
  ShapeWeights weights;
  for (std::size_t shape = 0; shape < weights.size(); ++shape) weights[shape] = body_->ShapeWeight(shape);
  if (std::exchange(fitted_, weights) != weights) Fit();
}

void Physique::Fit() {
  std::vector<float> shares = plan_->base;
  for (std::size_t shape = 0; shape < plan_->shapes.size(); ++shape) {
    for (std::size_t build = 0; build < shares.size(); ++build) {
      // Weights are percentages: 50 adds half of the shape's entry to each share.
      shares[build] += plan_->shapes[shape][build] * fitted_.at(shape) / 100;
    }
  }
  definition_->material.tint.a = Clamp01(definitionOpacity_.Blend(shares));
  definition_->SetEnabled(definition_->material.tint.a > 0);
  for (std::size_t i = 0; i < plan_->bones.size(); ++i) {
    const BodyPlan::Bone& bone = plan_->bones[i];
    if (bone.at.size() > 1) body_->bones[i]->SetLocalPosition(bone.at.Blend(shares));
    if (bone.posture.size() > 1) {
      body_->bones[i]->SetLocalRotation(FromJointAngles(bone.angles + bone.posture.Blend(shares)));
    }
  }
}

}  // namespace brawnik
