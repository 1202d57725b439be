#include "core/markers/height_pin.h"

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "core/markers/extensions_methods.h"
#include "platform/device/display.h"
#include "platform/scene/camera.h"
#include "platform/ui/widget.h"

namespace brawnik {
namespace {

// As a share of the player's height. After a sale a big body shoots past many heights at once, which would pile up.
constexpr float kGoneAt = 0.85f;

}  // namespace

std::optional<Vec2> ScreenPointAbovePlayer(float height) {
  const Vec3 point = Camera::Main()->WorldToScreen(GameManager::Player().Object().Position() + Vec3{0, height, 0});
  return point.z > 0 ? std::optional<Vec2>{point} : std::nullopt;
}

void HeightPin::OnLateFrame() {
  const std::optional<Vec2> point = ScreenPointAbovePlayer(height);
  const bool inSight = point && point->y > 0 && point->y < Service<Display>().Height();
  const float share = height / GameManager::Player().HeadHeight();
  Object().Get<ui::Widget>()->opacity = inSight ? Clamp01(ExtensionsMethods::Remap(share, kGoneAt, 1, 0, 1)) : 0;
  if (inSight) Object().SetPosition({Object().Position().x, point->y, 0});
}

}  // namespace brawnik
