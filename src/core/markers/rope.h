#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/markers/rope_node.h"
#include "platform/scene/solid_disc.h"
#include "platform/scene/template.h"

namespace brawnik {

class JsonMapper;
namespace ui {
class Ribbon;
}

struct RopeTuning {
  Vec3 Gravity{0, -5, 0};
  int Iterations = 10;
  float SpringStiffness = 0.1f;  // an extra step along each node's movement
  float NodeDistance = 0.2f;
  int TotalNodes = 20;
  float RopeWidth = 0.1f;
  float RibbonHeight = 100;  // in the world
  // Of a push on the middle node that swells and fades, so that the ribbon never comes to rest.
  float SpringMotorSpeed = 0.1f;
  float SpringMotorMultiplier = 0.1f;

  void MapJson(JsonMapper& json);
};

// A ribbon that hangs across the screen at a fixed height above the player: a chain of nodes that keep their speed
// from step to step and are pulled back to their distance. It is neither moved nor drawn while it is off the screen.
// Its object carries the ui::Ribbon that draws it, and lengths are in that widget's units.
class Rope : public Component, public RopeTuning {
 public:
  // Discs on this layer push the ribbon aside.
  static constexpr int kObstacleLayer = 9;

  explicit Rope(const RopeTuning& tuning = {}) : RopeTuning(tuning) {}

  Template<RopeNode> NodeTemplate;
  Handle<SceneObject> AttachPointLeft, AttachPointRight;  // children of the rope
  std::uint32_t LayerMask = 1;

  std::vector<Handle<RopeNode>> RopeNodes;  // from left to right
  bool isRenderingRibbon = false;
  float SpringMotor = 0.1f;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnFixedStep() override;

  bool IsOnScreen() const;
  void StepNode(RopeNode& node, float push);
  std::optional<Vec3> PushedOut(const SceneObject& node, Vec3 direction, float distance);
  void KeepDistances();

  Handle<ui::Ribbon> LineRenderer;
  CastFilter ContactFilter;
  std::array<CircleHit, 10> RaycastHitBuffer;
};

}  // namespace brawnik
