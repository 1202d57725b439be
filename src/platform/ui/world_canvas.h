#pragma once

#include "platform/ui/canvas.h"

namespace brawnik::ui {

// A flat canvas that stands in the world and is read from its +z side. It is seen through the main camera and drawn
// over the 3D picture but under every screen canvas, the farthest first.
class WorldCanvas : public Canvas {
 public:
  static constexpr int kSortOrder = -1000;

  WorldCanvas() : Canvas(kSortOrder) { changesOften = true; }

  void Update() override { LayOutNow(); }
  std::optional<glm::mat3> ToScreen() const override;
};

// Adds a canvas of `size` design units, each of them `unit` long in the parent's space.
WorldCanvas& MakeWorldCanvas(Parent parent, std::string name, Vec2 size, float unit);

}  // namespace brawnik::ui
