/*
 * Takes an item from locked to owned by one of two payments. Money is deducted and the item
 * selected at once; an ad is requested first, counted when it succeeds, and the item is selected
 * only when enough have been watched. Both ways end in the group's SellectItem, which unlocks and
 * saves. The rest maps the saved state and builds the prefab from the design.
 */
#include "core/items/unlockable.h"

#include <algorithm>

#include "core/game/game_manager.h"
#include "core/items/item_kinds.h"
#include "platform/model/model_library.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/mesh_view.h"
#include "platform/storage/json.h"
#include "services/sdk/tolvane.h"

namespace brawnik {

// A negative product counts as free; a cost of 200 with a multiplier of 0.5 gives 100.
double Unlockable::GetCost() const { return std::max(Cost * GameManager::instance->ItemCostMultiplier, 0.0); }

bool Unlockable::IsAffordable() const { return IsAffordableWith(GameManager::instance->TotalCurrency()); }

bool Unlockable::IsSellected() const { return ConnectedGroup->SellectedItem.get() == this; }

void Unlockable::SetUnlocked(bool value) {
  // Fires only on the change from locked to unlocked, and before the flag is set, so a listener
  // still sees Unlocked() as false.
  if (value && !unlocked) OnUnlocked(*this);
  unlocked = value;
}

void Unlockable::BuyObject(bool rewarded, const std::string& from) {
  if (!rewarded) return BuyForMoney(from);
  // The shared pointer keeps the item alive until the ad is over. The item must already be held by
  // one, or shared_from_this throws.
  RequestAd([self = shared_from_this(), from](AdResult result) {
    if (result == AdResult::Success) self->CountWatchedAd(from);
  });
}

void Unlockable::BuyObject(bool rewarded, const std::string& from, RewardHandler onReward) {
  if (!rewarded) {
    // Makes the same test as BuyForMoney, so a purchase that will not happen is not reported.
    if (IsAffordable()) GameManager::instance->ReportMoney(GetCost(), -GetCost(), from);
    return BuyForMoney(from);
  }
  RequestAd([self = shared_from_this(), from, onReward](AdResult result) {
    if (onReward) onReward(result);
    // Ads before the last one needed send no success event.
    if (result != AdResult::Success || !self->CountWatchedAd(from)) return;
    Tolvane::Event("rw_" + self->ConnectedGroup->ItemGroupName + "Unlock_Success", GameManager::Level());
  });
}

void Unlockable::BuyForMoney(const std::string& from) {
  if (!IsAffordable()) return;
  GameManager& game = *GameManager::instance;
  game.SetTotalCurrency(game.TotalCurrency() - GetCost());
  ConnectedGroup->SellectItem(*this, false);
  Tolvane::Event("ItemBought_" + from, GameManager::Level(), Params::New().Set("Type", "Currency"));
}

void Unlockable::RequestAd(RewardHandler onResult) {
  SDKManager::instance->RequestRewardedAd(Id, std::move(onResult), RewardedAdCategory::Upgrade);
}

bool Unlockable::CountWatchedAd(const std::string& from) {
  // The sum is taken in double, so a count at the int limit stays there instead of overflowing.
  WatchedAds = Saturate<int>(WatchedAds + 1.0);
  // Saves each ad's progress before the test. With 3 ads required, the first two calls return
  // false and the third selects the item.
  ConnectedGroup->SaveGroup();
  if (WatchedAds < RequiredAdsToUnlock) return false;
  ConnectedGroup->SellectItem(*this, false);
  Tolvane::Event("ItemBought_" + from, GameManager::Level(), Params::New().Set("Type", "Rewarded"));
  return true;
}

void Unlockable::MapJson(JsonMapper& json) {
  json("Id", Id);
  json("Cost", Cost);
  json("RequiredAdsToUnlock", RequiredAdsToUnlock);
  json("WatchedAds", WatchedAds);
  // Maps the flag itself, so reading a save does not fire OnUnlocked.
  json("Unlocked", unlocked);
}

// A class that adds nothing to a save is read as the base.
std::shared_ptr<Unlockable> Unlockable::MakeForJson(std::string_view typeName) {
  // "Hat, Brawnik" gives "Hat"; without a comma, find returns npos and the whole name is kept.
  const std::string_view className = typeName.substr(0, typeName.find(','));
  if (className == "LiftObjectData") return std::make_shared<LiftObjectData>();
  if (className == "GeneticItemData") return std::make_shared<GeneticItemData>();
  if (className == "Customization") return std::make_shared<Customization>();
  if (className == "Hat") return std::make_shared<Hat>();
  return std::make_shared<Unlockable>();
}

void Unlockable::ReadDesign(JsonMapper& json) {
  std::string model;
  json.Required("Id", Id);
  json("model", model);
  // Set first, so that the model's name stands in when the design gives no icon.
  IconSprite = model;
  json("icon", IconSprite);
  if (model.empty()) return;

  if (!Service<ModelLibrary>().Has(model)) json.Fail("model", "names no file in assets/models");
  Service<ModelLibrary>().Preload(model);
  Prefab = [model, name = Id](SceneObject& parent) -> SceneObject& {
    SceneObject& copy = parent.AddChild(name);
    ModelLibrary& models = Service<ModelLibrary>();
    copy.Add<MeshView>(models.Get(model), Material{.gloss = 0.3f}).distantMesh =
        models.Get(model, ModelLibrary::kDistantDetail);
    return copy;
  };
}

}  // namespace brawnik
