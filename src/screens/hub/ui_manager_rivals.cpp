/*
 * Holds the hub's way into a battle, which is barred below a remotely set level, and the routine
 * that opens a waiting gift.
 */
#include "core/game/game_manager.h"
#include "platform/device/haptics.h"
#include "rivals/giants/giant_manager.h"
#include "rivals/gifts/gift_screen.h"
#include "rivals/versus/versus_match.h"
#include "screens/hub/ui_manager.h"
#include "services/game/remote_config_manager.h"
#include "services/sdk/remote_config.h"

namespace brawnik {

void UIManager::OpenVersusScreen() {
  // Too low a level gives only a failure buzz and leaves the hub's state unchanged.
  if (GameManager::Level() < RemoteConfig::GetInt("battle_unlock_level", 5))
    return Haptics::Play(HapticPreset::Failure);
  inBattlePanel = true;
  GameManager::instance->VersusMatch->ShowVersusMatch();
  if (RemoteConfigManager::Instance->isGiantRivalEnable) GiantManager::Instance->SetVisibleGiants(false);
}

Routine UIManager::ShowNextGift() {
  co_await Seconds(1.5);
  // Asked only after the pause, so the answer is current when the gift opens.
  co_await Until([this] { return GiftScreen->MayTakeGift(); });
  GiftScreen->ShowGiftBoxInOrderList();
}

}  // namespace brawnik
