/*
 * Shows the lift object in the player's hand and mirrors the lift animation in a fill. SetItem
 * writes what is fixed for an item, and OnFrame refreshes the gain and the fill.
 */
#include "core/shop/current_item_ui.h"

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "core/items/item_kinds.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "screens/format/kilo_formatter.h"
#include "screens/services/atlas_manager.h"

namespace brawnik {

void CurrentItemUI::SetItem(const LiftObject& item) {
  connectedItem = item.ObjectInfo;
  itemName->text = connectedItem->Id;
  _itemImage->sprite = AtlasManager::Instance().GetSprite(connectedItem->IconSprite);
}

void CurrentItemUI::OnFrame() {
  if (connectedItem) itemMuscleGain->text = KiloFormatter::numStr(connectedItem->GetMuscleGain());
  // The fill read here is still the previous frame's, because it is only rewritten at the end.
  if (trigger && FillImage->fill >= 0.95f) {
    tween::ScaleBy(Object(), Vec3{0.05f}, 0.025f).BackAndForth(2);
    trigger = false;
  }

  const CharacterController& player = GameManager::Player();
  const CharacterController::Hand& hand = player.Hands.front();
  const bool lifting = player.IsLifting(hand);
  trigger |= lifting;
  // A time of 2.3 gives a fill of 0.3, so the fill starts over with each repetition.
  FillImage->fill = lifting ? glm::fract(player.animator->NormalizedTime(hand.AnimatorIndex)) : 0;
}

}  // namespace brawnik
