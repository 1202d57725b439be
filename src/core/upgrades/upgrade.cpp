/*
 * Draws one upgrade of the player and raises it for money or for a rewarded ad. OnShown finds the
 * upgrade by name, and the other methods rely on that handle. Both ways of paying end in
 * ResultCallback, which raises the level on success, then enables the buttons and saves.
 */
#include "core/upgrades/upgrade.h"

#include <fmt/format.h>

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "core/shop/buy_button.h"
#include "platform/animation/tween.h"
#include "platform/device/haptics.h"
#include "platform/runtime/callback.h"
#include "rivals/offers/rewarded_button.h"
#include "screens/format/decimal_text.h"
#include "screens/format/kilo_formatter.h"
#include "screens/sound/sound_manager.h"
#include "services/sdk/tolvane.h"

namespace brawnik {

void Upgrade::OnShown() {
  connectedUpgrade = GameManager::Player().FindUpgrade(UpgradeName);
  UpgradeNameText->text = UpgradeName;
  IconImage->sprite = connectedUpgrade->Icon;
}

void Upgrade::OnFrame() {
  const CharacterUpgrade& upgrade = *connectedUpgrade;
  const bool atMax = upgrade.IsAtMaxLevel();
  UgradeValue->text = DecimalText(upgrade.Value(), 2);
  UpgradeValueNext->text = DecimalText(upgrade.NextValue(), 2);
  LevelText->text = fmt::format("{} / {}", upgrade.PricedLevel(), upgrade.MaxLevel);
  // Level 3 of 12 fills 0.25 of the bar. Without the cast the integer division would give 0 at
  // every level below the highest.
  LevelBar->fill = atMax ? 1 : static_cast<float>(upgrade.PricedLevel()) / upgrade.MaxLevel;

  BuyButton->CostText->text = KiloFormatter::numStr(upgrade.Cost());
  BuyButton->button->interactable = IsAffordable();
  BuyButton->Object().SetShown(!atMax);
  RewardedButton->hide = atMax;
  RewardedButton->Object().SetShown(!atMax);

  if (Max) Max->SetShown(atMax);
  NextValueHolder->SetShown(!atMax);
  if (atMax) CurrentValueHolder->SetLocalPosition(CurrentValueMaxHolder->LocalPosition());
}

void Upgrade::UpgradeNow(bool isRewarded) {
  if (connectedUpgrade->IsAtMaxLevel()) return;
  SetButtonsInteractable(false);
  if (isRewarded) {
    // The bound callback holds a bare pointer to this row, and the ad may end much later, so it is
    // tied to the row's lifetime.
    SDKManager::instance->RequestRewardedAd(
        UpgradeName, WhileAlive(*this, std::bind_front(&Upgrade::ResultCallback, this)), RewardedAdCategory::Upgrade);
  } else if (IsAffordable()) {
    BuyForMoney();
  }
  // Sent for each press below the highest level, whether or not it led to a raise.
  Tolvane::Event("Upgrade_" + UpgradeName, GameManager::Level());
}

void Upgrade::ResultCallback(AdResult result) {
  if (result == AdResult::Success) {
    // A punch may still be running from the last purchase. It is stopped and the scale reset, so
    // that quick purchases do not build on a swollen row.
    tween::Stop(Object());
    Object().SetLocalScale(1);
    tween::Punch(Object(), 0.1f, 0.5f, 10, 1);
    SoundManager::instance->PlayConfettiSound();
    Haptics::Play(HapticPreset::Success);
    connectedUpgrade->Raise();
  } else {
    Haptics::Play(HapticPreset::Failure);
  }
  SetButtonsInteractable(true);
  GameManager::Player().SaveUpgrades();
}

bool Upgrade::IsAffordable() const { return GameManager::instance->TotalCurrency() >= connectedUpgrade->Cost(); }

// The caller has already checked that the money suffices.
void Upgrade::BuyForMoney() {
  GameManager& game = *GameManager::instance;
  // Taken before ResultCallback raises the level, so that the report and the deduction both use
  // the price of the level being bought. With 500 in hand and a cost of 120, 380 remain.
  const double cost = connectedUpgrade->Cost();
  game.ReportMoney(cost, -cost, "Upgrade");
  game.SetTotalCurrency(game.TotalCurrency() - cost);
  ResultCallback(AdResult::Success);
}

void Upgrade::SetButtonsInteractable(bool interactable) {
  BuyButton->button->interactable = interactable;
  RewardedButton->button->interactable = interactable;
}

}  // namespace brawnik
