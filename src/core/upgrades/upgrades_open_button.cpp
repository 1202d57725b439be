/*
 * Counts in every frame the upgrades that the player could buy now, and shows the badge only when
 * there is at least one.
 */
#include "core/upgrades/upgrades_open_button.h"

#include <algorithm>

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "platform/ui/text.h"

namespace brawnik {

int UpgradesOpenButton::CountAffordableUpgrades() {
  return static_cast<int>(std::ranges::count_if(GameManager::Player().upgrades, [](const CharacterUpgrade& upgrade) {
    // Money equal to the cost is enough, the same rule as in Upgrade::IsAffordable.
    return !upgrade.IsAtMaxLevel() && upgrade.Cost() <= GameManager::instance->TotalCurrency();
  }));
}

void UpgradesOpenButton::OnFrame() {
  const int affordable = CountAffordableUpgrades();
  Notifier->SetShown(affordable > 0);
  NotifierText->text = std::to_string(affordable);
}

}  // namespace brawnik
