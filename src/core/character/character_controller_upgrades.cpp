#include <algorithm>

#include "core/character/character_controller.h"
#include "platform/runtime/log.h"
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

void CharacterController::TakeRemoteUpgrades() {
  UpgradeData remote;
  RemoteConfig::GetRecord("Upgrades", remote);
  for (const Upgrade& entry : remote.upgrades) {
    Upgrade* const upgrade = FindUpgrade(entry.UpgradeName);
    if (!upgrade) continue;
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
