#include "core/character/character_controller.h"
#include "platform/device/touch_input.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/canvases.h"

namespace brawnik {
namespace {

constexpr float kLeastGesturePixels = 5;
constexpr float kWidestTurn = 45;

// Brings a turn that went past either side of the front sector back to that side. Straight behind is past neither.
float InFrontSector(float yaw) {
  if (yaw > kWidestTurn && yaw < 180) return kWidestTurn;
  if (yaw > 180 && yaw < 360 - kWidestTurn) return 360 - kWidestTurn;
  return yaw;
}

}  // namespace

bool CharacterController::IsPointerOverGameObject() { return Service<ui::Canvases>().IsPointerOverUi(); }

// No camera follows the others' rigs.
void CharacterController::UpdateCamera() {
  if (!isPlayer) return;
  if (!IsPointerOverGameObject()) {
    Pinch();
    Turn();
  }
  if (LimitRotation) CameraCenter->SetLocalAngles({0, InFrontSector(Yaw(CameraCenter->LocalRotation())), 0});
}

void CharacterController::Pinch() {
  zooming = false;
  const auto touches = Service<TouchInput>().Touches();
  if (touches.size() != 2) return;

  const Vec2 gap = touches[0].position - touches[1].position;
  const float closedBy = glm::length(gap - touches[0].movement + touches[1].movement) - glm::length(gap);
  if (std::abs(closedBy) <= kLeastGesturePixels) return;

  const Vec3 candidate = CameraPosition->LocalPosition() + closedBy * camDirection * CameraZoomSpeed;
  const float distance = glm::distance(candidate, CameraCenter->LocalPosition());
  zooming = distance > 0.5f * DefaultCameraDistance && distance < 2 * DefaultCameraDistance;
  if (zooming) CameraPosition->SetLocalPosition(candidate);
}

void CharacterController::Turn() {
  const auto touches = Service<TouchInput>().Touches();
  if (touches.size() != 1 || touches[0].stage != Touch::Stage::Moved) return;
  const float pixels = touches[0].movement.x;
  if (std::abs(pixels) <= kLeastGesturePixels) return;

  // The camera goes against the finger, so that the character turns with it.
  const float degrees = -pixels * CameraRotationSpeed * Clock::FrameTime();
  CameraCenter->SetLocalRotation(glm::normalize(CameraCenter->LocalRotation() * FromAngles({0, degrees, 0})));
}

}  // namespace brawnik
