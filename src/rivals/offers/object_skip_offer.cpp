/*
 * Fills a popup that compares the current lift object with an offered one and requests the offered
 * one through a rewarded ad. ShowOffer must set the objects before GrabOffer can use them. On
 * success the object between the two is unlocked along the way and the popup hides; a failed
 * result unlocks nothing here and leaves it open.
 */
#include "rivals/offers/object_skip_offer.h"

#include "core/items/item_group.h"
#include "core/items/item_kinds.h"
#include "platform/runtime/callback.h"
#include "screens/format/kilo_formatter.h"
#include "screens/hub/ui_manager.h"
#include "screens/services/atlas_manager.h"
#include "services/sdk/remote_config.h"
#include "services/sdk/tolvane.h"

namespace brawnik {
namespace {

void Present(const LiftObjectData& object, ui::Image& image, ui::Text& name, ui::Text& muscle) {
  image.sprite = AtlasManager::Instance().GetSprite(object.IconSprite);
  name.text = object.Id;
  muscle.text = KiloFormatter::numStr(object.GetMuscleGain());
}

}  // namespace

void ObjectSkipOffer::ShowOffer(LiftObjectData& current, LiftObjectData& offered) {
  const ItemGroup& group = *current.ConnectedGroup;
  CurrentLiftObject = current;
  OfferLiftObject = offered;
  // This is null when no lift object follows the current one, and GrabOffer then skips the extra
  // unlocking.
  middleLiftObject = dynamic_cast<LiftObjectData*>(group.At(group.PositionOf(current) + 1));
  Present(current, *m_CurrentLiftImage, *CurrentLiftName, *CurrentLiftMuscle);
  Present(offered, *m_OfferLiftImage, *OfferLiftName, *OfferLiftMuscle);
  Object().Show();
}

void ObjectSkipOffer::OnShown() {
  UIManager::instance->SetShowingPopup(&Object());
  Open(RemoteConfig::Get("ObjectSkipOfferWatchAdButtonText", "GIVE ME!"));
}

// The offered object grants itself, after this handler has run.
void ObjectSkipOffer::GrabOffer() {
  if (!BeginGrab()) return;
  const auto onResult = [this](AdResult result) {
    if (result != AdResult::Success) return EndGrab();
    if (middleLiftObject) UnlockMiddleObject();
    Object().Hide();
  };
  OfferLiftObject->BuyObject(true, "OneTimeOffer", WhileAlive(*this, onResult));
}

// For an object of index 7 this reports level 7 as started and level 6 as completed. The group is
// saved after the unlocking, so that the new state is what gets stored.
void ObjectSkipOffer::UnlockMiddleObject() {
  const int level = middleLiftObject->index;
  middleLiftObject->SetUnlocked(true);
  Tolvane::Event("UnlockItem", level, Params::New().Set("item", middleLiftObject->Id));
  Tolvane::LevelStarted(level, std::to_string(level));
  Tolvane::LevelCompleted(level - 1, std::to_string(level - 1));
  middleLiftObject->ConnectedGroup->SaveGroup();
}

}  // namespace brawnik
