/*
 * Lends the player an object NextAmount places past the last unlocked one. The object is picked
 * once in Init and kept, so progress made meanwhile does not change the loan, and Finished hands
 * the selection on or back.
 */
#include "rivals/powerups/kinds/try_next_object.h"

#include <algorithm>

#include "core/game/game_manager.h"
#include "core/items/item_kinds.h"
#include "core/items/map.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/format/kilo_formatter.h"
#include "screens/services/atlas_manager.h"

namespace brawnik {
namespace {

ItemGroup& LiftObjects() { return GameManager::instance->CurrentMap->ItemGroup; }

}  // namespace

// With 20 items and NextAmount 5, a LastUnlocked of 14 reaches the last index, 19; at 15 there is
// no such item and ObjectOnOffer falls back to the last. The list must not be empty.
bool TryNextObject::Condution() const {
  return LiftObjects().LastUnlocked + NextAmount < std::ssize(LiftObjects().items);
}

Unlockable& TryNextObject::ObjectOnOffer() const {
  const auto& items = LiftObjects().items;
  return Condution() ? *items[LiftObjects().LastUnlocked + NextAmount] : *items.back();
}

Template<> TryNextObject::GetVisual() const {
  const auto& object = dynamic_cast<const LiftObjectData&>(ObjectOnOffer());
  // Sprite and gain are captured by value, so the visual keeps showing the object that was on
  // offer when it was requested.
  return [visual = Visual, icon = AtlasManager::Instance().GetSprite(object.IconSprite),
          gain = KiloFormatter::numStr(object.GetMuscleGain())](SceneObject& parent) -> SceneObject& {
    SceneObject& copy = visual.Make(parent);
    copy.Child(0).Get<ui::Image>()->sprite = icon;
    copy.GetBelow<ui::Text>()->text = gain;
    return copy;
  };
}

void TryNextObject::Init(PowerupEntry connected) {
  nextObject = ObjectOnOffer();
  LiftObjects().SellectItem(*nextObject, true);
  Powerup::Init(std::move(connected));
}

void TryNextObject::InheritUpdate() {
  // Called only while paused, so even a paused loan ends once the player's own progress has caught
  // up with the object.
  if (nextObject->Unlocked() || LiftObjects().LastUnlocked >= nextObject->index) End();
}

void TryNextObject::Finished() {
  ItemGroup& group = LiftObjects();
  // Another loan still in effect gets its object selected; only the last one to end clears the
  // temporary selection and returns to the player's own item.
  if (const TryNextObject* const other = StillRunning<TryNextObject>()) {
    group.SellectItem(*other->nextObject, true);
  } else {
    group.TempSellectedItem = nullptr;
    group.SellectItem(*group.SellectedItem, false);
  }
  Powerup::Finished();
}

}  // namespace brawnik
