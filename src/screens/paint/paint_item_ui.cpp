/*
 * Keeps the button of one brush or colour in step with its item in each frame, and turns a press
 * into a selection or an ad offer. The item is looked up by ItemID in the first frame; if none is
 * found, the click is not connected and the frames do nothing.
 */
#include "screens/paint/paint_item_ui.h"

#include "core/game/game_manager.h"
#include "platform/runtime/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace brawnik {

void PaintItemUI::OnFirstFrame() {
  ConnectedUnlockable = GameManager::instance->GetItemByName(ItemID);
  if (!ConnectedUnlockable) return Log::Error("No unlockable found for " + ItemID);
  button->clicked.Connect(*this, [this] { OnClick(); });
}

void PaintItemUI::OnFrame() {
  if (!ConnectedUnlockable) return;
  const Unlockable& item = *ConnectedUnlockable;
  // An unlocked item can be pressed whether or not an ad is ready.
  const bool waitsForAd = !item.Unlocked() && !SDKManager::instance->IsRewardedAvaible;
  AdsLoading->SetShown(waitsForAd);
  button->interactable = !waitsForAd;
  LockedIcon->SetShown(!item.Unlocked());
  SellectedIcon->SetShown(item.IsSellected());
  // Widened before subtracting, so the difference cannot overflow an int; 5 required and 2 watched
  // read "3 LEFT".
  if (RequiredAds) RequiredAds->text = fmt::format("{} LEFT", std::int64_t{item.RequiredAdsToUnlock} - item.WatchedAds);
}

void PaintItemUI::OnClick() {
  Unlockable& item = *ConnectedUnlockable;
  if (!item.Unlocked()) return item.BuyObject(true, "Paint");
  item.ConnectedGroup->SellectItem(item, false);
  SellectAction();
}

}  // namespace brawnik
