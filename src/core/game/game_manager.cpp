/*
 * Sets up the game and holds what the rest of it shares. OnCreate claims the instance and makes
 * the map, LoadCharacter places the player on that map, and OnFirstFrame prepares the sky, loads
 * the money and item groups and starts the skip offers. LoadCharacter therefore needs OnCreate to
 * have run, and Player() needs LoadCharacter. Pausing or quitting stores the figures for the
 * offline reward.
 */
#include "core/game/game_manager.h"

#include "core/character/character_controller.h"
#include "core/items/item_kinds.h"
#include "core/items/map.h"
#include "platform/device/device_facts.h"
#include "platform/device/display.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/camera.h"
#include "platform/scene/follow_camera.h"
#include "platform/scene/single_instance.h"
#include "platform/scene/sky.h"
#include "platform/storage/number_text.h"
#include "platform/storage/records.h"
#include "platform/ui/canvas.h"
#include "screens/creator/character_creator.h"
#include "screens/hub/ui_manager.h"
#include "screens/services/gradient_util.h"
#include "services/game/remote_config_manager.h"
#include "services/sdk/remote_config.h"

namespace brawnik {
namespace {

constexpr float kHeightOfSpace = 1500;

void LimitAndroidResolution() {
  Display& display = Service<Display>();
  const int width = RemoteConfig::GetInt("AndroidResolution", 720);
  // A configured width of 0 or less turns the limit off. Otherwise the height follows the width:
  // 1440 x 3200 with a limit of 720 becomes 720 x 1600.
  if (!DeviceFacts::IsAndroid() || width <= 0 || display.RenderWidth() <= width) return;
  display.SetRenderResolution(width, width * display.RenderHeight() / display.RenderWidth());
}

void ConvertToFloat(const std::string& oldKey) {
  if (!Store::Has(oldKey)) return;
  const std::string key = oldKey + "F";
  Store::SetFloat(key, static_cast<float>(Store::GetInt(oldKey, Saturate<int>(Store::GetFloat(key)))));
  // With the old key gone, a later start returns at the first check and leaves the float as it is.
  Store::Delete(oldKey);
  Log::Info("Old " + oldKey + " int converted to float");
}

}  // namespace

void GameManager::OfflineEarn::MapJson(JsonMapper& json) {
  // Only closeTime is required; a record that lacks one of the others leaves that field as it was.
  json.Required("closeTime", closeTime);
  json("maxMinute", maxMinute);
  json("closeObjectMuscule", closeObjectMuscule);
  json("closeIdleLiftTimer", closeIdleLiftTimer);
}

void GameManager::OnCreate() {
  // A second instance stops here, before it can make another map.
  if (!BecomeInstance(instance, *this)) return;
  if (!RemoteConfigManager::Instance->isAdminModeEnable) Runtime::Current().log.enabled = false;
  LimitAndroidResolution();
  ItemCostMultiplier = RemoteConfig::GetFloat("ItemCostMultiplier", 1);

  CurrentMap = Maps.front().Make(Scene::Root());
  CurrentMap->ItemGroup.SellectItemAction.Connect(*this, [this](Unlockable& item) { SellectItemActionWeight(&item); });
  CurrentMap->Init();
  CurrentMap->Environment->Show();

  // Only now, so that restoring the map cannot set off an interstitial.
  SDKManager& ads = *SDKManager::instance;
  NewItemUnlockedAction.Connect(ads, [&ads](Unlockable& item) { ads.NewItemUnlockedAction(item); });
  SellButtonAction.Connect(ads, [&ads] { ads.SellButtonAction(); });
}

void GameManager::LoadCharacter() {
  PlayerInfo profile;
  const bool hasProfile = LoadRecord("PlayerInfo", profile);
  if (hasProfile) Log::Info(Store::GetText("PlayerInfo"));

  CharacterController& player = CharacterPrefab.Make(Scene::Root());
  player.Object().PlaceAt(*CurrentMap->SpawnPoint);
  playerCharacter = player.LoadPlayer(profile, true, nullptr);
  if (hasProfile) {
    CharacterLoaded = true;
    UIManager::instance->IngameCanvas->SetEnabled(true);
  } else {
    // CharacterLoaded is not set on this path. Until it is, StoreOfflineEarn stores nothing and
    // WaitForSkipOffer does not go on.
    Start(CharacterCreator());
  }
  player.isPlayer = true;

  // Both conversions must come before the reads below, which know only the new keys: "Muscle"
  // becomes "MuscleF".
  ConvertToFloat("Muscle");
  ConvertToFloat("MaxMuscle");
  player.SetMuscle(Store::GetFloat("MuscleF"));
  player.SetMaxMuscle(Store::GetFloat("MaxMuscleF"));
  player.SetMaxScoreHeight(Store::GetFloat("MaxScoreHeight"));
  player.GrowAtOnce();

  VirtualCamera->follow = player.CameraPosition;
  VirtualCamera->lookAt = player.CameraCenter;
}

Routine GameManager::CharacterCreator() {
  co_await Until([] { return static_cast<bool>(UIManager::instance); });
  UIManager::instance->CharacterCreator->Show();
}

void GameManager::OnFirstFrame() {
  Sky& sky = Service<Sky>();
  // At least two gradients are needed, as at() throws on a shorter list.
  sky.SetTexture("_Ramp", GradientUtil::GradientToTexture(SkyboxGradients.at(0)));
  sky.SetTexture("_Ramp2", GradientUtil::GradientToTexture(SkyboxGradients.at(1)));
  LoadSave();
  Start(WaitForSkipOffer());
}

void GameManager::LoadSave() {
  LoadStoredText("TotalCurrency", [this](const std::string& text) {
    const std::optional<double> money = ParseNumber<double>(text);
    // The throw comes before the assignment, so text such as "nan" or "-5" leaves the total
    // untouched. The field is set directly because SetTotalCurrency would write the same amount
    // back to the store.
    if (!money || !std::isfinite(*money) || *money < 0) throw std::invalid_argument("not an amount of money");
    _totalCurrency = *money;
  });
  for (ItemGroup& group : itemGroups) group.LoadGroup();
  // Set last, so that IsPlayUndisturbed stays false while the save is being loaded.
  inIdle = true;
}

void GameManager::OnFrame() {
  const float height = Camera::Main()->Object().Position().y;
  const int wholeHeight = Saturate<int>(std::floor(height));
  // The sky changes only when the height reaches another whole unit: going from 12.2 to 12.9 sends
  // nothing. At a height of 750 the value sent is 0.5.
  if (std::exchange(lastHeight, wholeHeight) != wholeHeight) Service<Sky>().SetFloat("_Lerp", height / kHeightOfSpace);
}

void GameManager::OnPause(bool paused) {
  if (paused) StoreOfflineEarn();
}

void GameManager::StoreOfflineEarn() {
  if (!CharacterLoaded) return;
  const CharacterController& player = Player();
  // The record is replaced as a whole at each pause and on quitting, so the latest one counts.
  // ShowOfflineEarning deletes it once it has been used.
  offlineEarn = {.closeTime = Clock::Now(),
                 .maxMinute = player.OfflineIncomeUpgrade->Value(),
                 .closeObjectMuscule = player.GainPerLift(),
                 .closeIdleLiftTimer = player.idleClickTime};
  SaveRecord(kOfflineEarnKey, offlineEarn);
}

void GameManager::OnFocus(bool focused) {
  Log::Info(focused ? "Focus True" : "Focus False");
  if (!focused) ReportHeight("High_Score_Check");
}

int GameManager::UnlockedItemToLevel() const { return CurrentMap->ItemGroup.LastUnlocked; }

ItemGroup* GameManager::GetItemGroup(std::string_view name) {
  if (name == "LiftObjects") return &CurrentMap->ItemGroup;
  const auto found = std::ranges::find(itemGroups, name, &ItemGroup::ItemGroupName);
  return found == itemGroups.end() ? nullptr : &*found;
}

Unlockable* GameManager::GetItemByName(std::string_view name) const {
  for (const ItemGroup& group : itemGroups) {
    // If two groups hold an item with the same id, the one in the earlier group is returned.
    if (Unlockable* const item = group.Find(name)) return item;
  }
  return nullptr;
}

void GameManager::SellectItemActionWeight(Unlockable* item) {
  // Player() needs the character that LoadCharacter makes. An item that is no LiftObjectData is
  // passed on as null.
  Player().ChangeLiftObject(dynamic_cast<LiftObjectData*>(item), Player().Hands.front());
}

}  // namespace brawnik
