#include <algorithm>

#include "core/character/character_controller.h"
#include "platform/runtime/log.h"
#include "platform/storage/json.h"
#include "platform/storage/records.h"
#include "services/game/remote_wait.h"
#include "services/sdk/remote_config.h"

namespace brawnik {

void CharacterController::LoadUpgrades() {
  LiftUpgrade = FindUpgrade("Lift Speed");
  EarningUpgrade = FindUpgrade("Earning");
  OfflineIncomeUpgrade = FindUpgrade("Offline Income");
  EarningUpgrade->OnUpgrade.Connect(*this, [this] { OnEarningUpgrade(); });
  TakeRemoteUpgrades();

  UpgradeData saved;
  LoadRecord("Upgrades", saved);
  for (const Upgrade& entry : saved.upgrades) {
    if (Upgrade* const upgrade = FindUpgrade(entry.UpgradeName)) upgrade->SetLevel(entry.UpgradeLevel);
  }
}

namespace {

// Each remote entry is read over a copy of the upgrade it names, so that a member it leaves out keeps the
// built-in value: an entry without "MaxLevel" would otherwise bring every stored level down to 0, and the next
// purchase would store that. Entries that name no upgrade are passed over.
struct RemoteUpgrades {
  const std::vector<CharacterUpgrade>* local;
  std::vector<CharacterUpgrade> upgrades;

  void MapJson(JsonMapper& json) {
    std::vector<RawJson> entries;
    json("upgrades", entries);
    for (const RawJson& entry : entries) {
      CharacterUpgrade named;
      ReadJson(entry.text, named);
      const auto found = std::ranges::find(*local, named.UpgradeName, &CharacterUpgrade::UpgradeName);
      if (found == local->end()) continue;
      ReadJson(entry.text, upgrades.emplace_back(*found));
    }
  }
};

}  // namespace

void CharacterController::TakeRemoteUpgrades() {
  RemoteUpgrades remote{&upgrades};
  if (!RemoteConfig::GetRecord("Upgrades", remote)) return;
  for (const Upgrade& entry : remote.upgrades) {
    Upgrade* const upgrade = FindUpgrade(entry.UpgradeName);
    upgrade->StartCost = entry.StartCost;
    upgrade->Prices = entry.Prices;
    upgrade->MaxLevel = std::max(entry.MaxLevel, 0);
    if (upgrade == LiftUpgrade.Get() && !entry.HasOnlyPositiveValuesUpTo(remote_wait::kLongest)) {
      Log::Notice("The remote \"Upgrades\" gives a lift no time, or no end; the built-in durations stay");
      continue;
    }
    upgrade->Values = entry.Values;
    upgrade->DefaultValue = entry.DefaultValue;
    upgrade->MaxValue = entry.MaxValue;
  }
}

void CharacterController::SaveUpgrades() const { SaveRecord("Upgrades", UpgradeData{upgrades}); }

CharacterController::Upgrade* CharacterController::FindUpgrade(std::string_view name) {
  const auto found = std::ranges::find(upgrades, name, &Upgrade::UpgradeName);
  return found == upgrades.end() ? nullptr : &*found;
}

}  // namespace brawnik
