/*
 * Holds a gift's marker at its target height on the screen and hands the gift to the gift screen
 * once the player's muscle exceeds that height. SetUnlockable has to come first, since it supplies
 * the gift that is handed over.
 */
#include "core/markers/ribbon.h"

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "core/markers/height_pin.h"
#include "rivals/gifts/gift_box_manager.h"
#include "rivals/gifts/gift_screen.h"
#include "screens/hub/ui_manager.h"

namespace brawnik {

void Ribbon::SetUnlockable(std::shared_ptr<brawnik::GiftBox> giftBox) {
  connectedGiftBox = std::move(giftBox);
  Height = connectedGiftBox->Height;
  if (connectedGiftBox->GiftItem->Unlocked() || GameManager::Player().MaxScoreHeight() > static_cast<float>(Height)) {
    connectedGiftBox->Showed = true;
  } else {
    Object().Show();
  }
}

void Ribbon::OnFrame() {
  // The giant's muscle sets the threshold; its score height only places the marker.
  if (boundedObject) Height = Saturate<int>(boundedObject->Muscle());
  const float height = boundedObject ? boundedObject->MaxScoreHeight() : static_cast<float>(Height);
  const std::optional<Vec2> point = ScreenPointAbovePlayer(height);
  // Hides the image alone, so the gift can still open while the point is behind the camera.
  GiftBox->SetShown(point.has_value());
  if (point) Object().SetPosition({*point, 0});

  // In a battle and in paint mode, when it takes no gift, the muscle is not the player's own.
  GiftScreen& screen = *UIManager::instance->GiftScreen;
  // The muscle must exceed Height: at 50, a muscle of 50 still waits.
  if (!screen.MayTakeGift() || GameManager::Player().Muscle() <= static_cast<float>(Height)) return;
  screen.ShowGift(connectedGiftBox);
  Object().Hide();
}

}  // namespace brawnik
