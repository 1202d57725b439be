#pragma once

#include <map>
#include <string>

#include "platform/animation/animator.h"
#include "platform/scene/mesh_view.h"

namespace brawnik {

// Shows the expression that the animator's cue names. A face picture is a sheet of expressions, and each has a mesh
// that shows its cell; the one named "" is for when there is no cue.
class FacialExpression : public Component {
 public:
  using Meshes = std::map<std::string, MeshRef, std::less<>>;

  FacialExpression(Meshes meshes, Animator& animator, MeshView& face)
      : meshes_(std::move(meshes)), animator_(animator), face_(face) {}

 private:
  void OnLateFrame() override {
    const auto found = meshes_.find(animator_->IsEnabled() ? animator_->Cue() : "");
    if (found != meshes_.end()) face_->mesh = found->second;
  }

  Meshes meshes_;
  Handle<Animator> animator_;
  Handle<MeshView> face_;
};

}  // namespace brawnik
