#include "core/upgrades/upgrades_open_button.h"

#include <algorithm>

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "platform/ui/text.h"

namespace brawnik {

void UpgradesOpenButton::OnFrame() {
  const auto affordable = std::ranges::count_if(GameManager::Player().upgrades, [](const CharacterUpgrade& upgrade) {
    return !upgrade.IsAtMaxLevel() && upgrade.Cost() <= GameManager::instance->TotalCurrency();
  });
  Notifier->SetShown(affordable > 0);
  NotifierText->text = std::to_string(affordable);
}

}  // namespace brawnik
