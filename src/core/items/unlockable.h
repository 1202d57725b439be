#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/signal.h"
#include "platform/scene/template.h"
#include "services/game/sdk_manager.h"

namespace brawnik {

class ItemGroup;
class JsonMapper;

// Anything the player can come to own, for money or for rewarded ads. Its group owns it.
class Unlockable : public Tracked, public std::enable_shared_from_this<Unlockable> {
 public:
  using RewardHandler = std::function<void(SDKManager::RewardedResult::Result)>;

  virtual ~Unlockable() = default;

  double GetCost() const;
  bool IsAffordable() const;
  // The test of every buy button, for that much money.
  bool IsAffordableWith(double money) const { return GetCost() <= money; }
  bool IsSellected() const;
  bool Unlocked() const { return unlocked; }
  void SetUnlocked(bool value);
  virtual std::string ShopDescription() const { return ""; }

  // Pays with money, or with one ad. `from` names the screen in the analytics.
  void BuyObject(bool rewarded, const std::string& from);
  // The form for one-time offers, which reports more. `onReward` hears an ad's outcome first.
  void BuyObject(bool rewarded, const std::string& from, RewardHandler onReward);

  // What saves and remote values hold of it.
  virtual void MapJson(JsonMapper& json);
  virtual std::string_view JsonTypeName() const { return ""; }
  static std::shared_ptr<Unlockable> MakeForJson(std::string_view typeName);
  // What only its file under assets/ holds.
  virtual void ReadDesign(JsonMapper& json);

  std::string Id;
  Signal<Unlockable&> OnUnlocked;
  int index = 0;  // its place in the built-in list, whatever order a remote list gives
  std::string IconSprite;
  Template<> Prefab;  // may be empty
  double Cost = 0;
  int RequiredAdsToUnlock = 0;
  int WatchedAds = 0;
  Handle<ItemGroup> ConnectedGroup;

 private:
  void BuyForMoney(const std::string& from);
  void RequestAd(RewardHandler onResult);
  // True when this was the last ad needed.
  bool CountWatchedAd(const std::string& from);

  bool unlocked = false;
};

}  // namespace brawnik
