#include "core/markers/head_obstacle.h"

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "core/markers/rope.h"
#include "platform/scene/camera.h"

namespace brawnik {
namespace {

// In radii of the head: over the hair, and high enough for the pennants to clear the eyes.
constexpr float kReach = 1.6f;
// At this many times its height the ribbon slips off, instead of being dragged up for ever.
constexpr float kSlipsAt = 1.15f;

}  // namespace

bool HeadObstacle::HasRibbonSlipped() const { return GameManager::Player().HeadHeight() >= kSlipsAt * ribbonHeight_; }

void HeadObstacle::OnAttached() { disc_ = Object().Add<SolidDisc>(Rope::kObstacleLayer); }

void HeadObstacle::OnLateFrame() {
  disc_->SetEnabled(!HasRibbonSlipped());
  const SceneObject& head = *GameManager::Player().HeadCustomizationParent;
  const Vec2 center = Camera::Main()->WorldToScreen(head.Position());
  const Vec2 crown = Camera::Main()->WorldToScreen(head.ToWorld({0, kReach, 0}));
  Object().SetPosition({center, 0});
  Object().SetLocalScale(2 * glm::distance(center, crown));
}

}  // namespace brawnik
