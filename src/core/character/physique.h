#pragma once

#include <array>
#include <memory>

#include "platform/model/body/body_plan.h"
#include "platform/scene/mesh_view.h"

namespace brawnik {

// Keeps a body's skeleton in step with its shape weights: the shoulders and hips move apart, and the limbs spread to
// clear the muscles. It also fades in the patch that draws the muscles' lines.
class Physique : public Component {
 public:
  Physique(std::shared_ptr<const BodyPlan> plan, MeshView& body, MeshView& definition, ByBuild<float> definitionOpacity)
      : plan_(std::move(plan)),
        body_(body),
        definition_(definition),
        definitionOpacity_(std::move(definitionOpacity)) {}

 private:
  using ShapeWeights = std::array<float, Mesh::kMaxShapes>;

  void OnAttached() override;
  void Follow();
  void Fit();

  std::shared_ptr<const BodyPlan> plan_;
  Handle<MeshView> body_, definition_;
  ByBuild<float> definitionOpacity_;
  ShapeWeights fitted_{};
};

}  // namespace brawnik
