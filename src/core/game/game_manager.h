#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/character/character.h"
#include "core/items/item_group.h"
#include "platform/runtime/date_time.h"
#include "platform/scene/gradient.h"
#include "platform/scene/template.h"

namespace brawnik {

class FollowCamera;
class Map;
class VersusMatch;

// Starts the game and keeps the money. Everything else reaches the player, the map and the items through it.
// The remote-config holder, the ad manager, the sound, the UI hub and the paint manager must be created before it.
class GameManager : public Component {
 public:
  // What the offline reward is worked out from.
  struct OfflineEarn {
    DateTime closeTime;
    float maxMinute = 0;
    int closeObjectMuscule = 0;
    float closeIdleLiftTimer = 0;

    void MapJson(JsonMapper& json);
  };

  static inline Handle<GameManager> instance;
  static inline Signal<> OnPlayerSoldMuscle;

  // Short for what nearly every component needs of the instance.
  static CharacterController& Player() { return *instance->playerCharacter->characterController; }
  static int Level() { return instance->UnlockedItemToLevel(); }

  // In idle play, with the popup slot empty: when offers may come.
  static bool IsPlayUndisturbed();

  // The player's level: the position of the highest lift object selected in this run.
  int UnlockedItemToLevel() const;

  double TotalCurrency() const { return _totalCurrency; }
  void SetTotalCurrency(double money);
  // Reports a transaction that is about to alter the money by `change`.
  void ReportMoney(double amount, double change, const std::string& source) const;
  void SellMuscles(int multiplier);

  // Both give null when there is none. "LiftObjects" names the map's group, whose items GetItemByName leaves out.
  ItemGroup* GetItemGroup(std::string_view name);
  Unlockable* GetItemByName(std::string_view name) const;

  void SellectItemActionWeight(Unlockable* item);
  void LoadCharacter();

  std::deque<ItemGroup> itemGroups;
  std::vector<Handle<Unlockable>> AllItems;
  bool CharacterLoaded = false;  // the player has a profile
  std::vector<Template<Map>> Maps;
  Handle<Map> CurrentMap;
  std::shared_ptr<Character> playerCharacter;
  Template<CharacterController> CharacterPrefab;
  Handle<FollowCamera> VirtualCamera;
  Handle<brawnik::VersusMatch> VersusMatch;
  float ItemCostMultiplier = 1;
  bool blockClicks = false;  // no taps, idle lifts or camera gestures
  std::vector<Gradient> SkyboxGradients;
  bool inIdle = false;  // neither a battle nor paint mode is open
  OfflineEarn offlineEarn;
  Signal<Unlockable&> NewItemUnlockedAction;
  Signal<> SellButtonAction;
  bool inPaint = false;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPause(bool paused) override;
  void OnQuit() override { StoreOfflineEarn(); }
  void OnFocus(bool focused) override;

  void LoadSave();
  Routine CharacterCreator();
  void StoreOfflineEarn();
  void ShowOfflineEarning();
  Routine WaitForSkipOffer();
  void ReportHeight(const std::string& event) const;
  void ThrowCoin();

  static constexpr const char* kOfflineEarnKey = "OfflineEarn";

  int lastHeight = 0;
  double _totalCurrency = 0;
};

}  // namespace brawnik
