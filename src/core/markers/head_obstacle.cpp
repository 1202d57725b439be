#include "core/markers/head_obstacle.h"

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "platform/scene/camera.h"

namespace brawnik {

void HeadObstacle::OnLateFrame() {
  const SceneObject& head = *GameManager::Player().HeadCustomizationParent;
  const Vec2 center = Camera::Main()->WorldToScreen(head.Position());
  const Vec2 crown = Camera::Main()->WorldToScreen(head.ToWorld({0, 1, 0}));
  Object().SetPosition({center, 0});
  Object().SetLocalScale(2 * glm::distance(center, crown));
}

}  // namespace brawnik
