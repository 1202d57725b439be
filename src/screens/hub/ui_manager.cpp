/*
 * Redraws the HUD from the game's state on every frame and guards the single popup slot. OnCreate
 * reads the remote settings, and OnFirstFrame then starts the routines that run beside the frames.
 * While a popup fills the slot, the player's idle lifting is off and its wanted state is parked in
 * PrevioslyIdleLiftActive, which SetShowingPopup and SetIdleLifting share. RefreshNextItems keeps
 * the two locked items on show, and the first of them is also the goal that
 * MultipliedSellCoroutine watches.
 */
#include "screens/hub/ui_manager.h"

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "core/items/item_kinds.h"
#include "core/items/map.h"
#include "core/markers/height_pin.h"
#include "core/shop/next_item_ui.h"
#include "core/shop/shop.h"
#include "platform/animation/tween.h"
#include "platform/device/display.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/single_instance.h"
#include "rivals/offers/rewarded_button.h"
#include "screens/format/height_formatter.h"
#include "screens/format/kilo_formatter.h"
#include "screens/mini_popups/mini_popup_ui.h"
#include "screens/paint/paint_manager.h"
#include "services/sdk/remote_config.h"
#include "services/sdk/tolvane.h"

namespace brawnik {
namespace {

// When the height has no screen point, the line keeps its last position.
void MoveToHeight(SceneObject& line, float height) {
  if (const std::optional<Vec2> point = ScreenPointAbovePlayer(height)) line.SetPosition({*point, 0});
}

// A world height of 1.5 becomes 30, and 30 / 25.4 is shown as "1.2 ft".
std::string HeightText(float worldHeight) {
  return HeightFormatter::MilimeterToImperial(worldHeight * HeightFormatter::kPerWorldUnit);
}

// Puts the first locked lift object other than `passedOver` on the panel, and hides the panel when there is none.
Unlockable* ShowFirstLocked(NextItemUI& panel, const Unlockable* passedOver) {
  // First means first in the group's order; prices are not compared. The group keeps ownership of
  // the item returned.
  for (const auto& item : GameManager::instance->CurrentMap->ItemGroup.items) {
    if (item->Unlocked() || item.get() == passedOver) continue;
    panel.Object().Show();
    panel.SetItem(dynamic_cast<LiftObjectData*>(item.get()));
    return item.get();
  }
  panel.Object().Hide();
  return nullptr;
}

}  // namespace

void UIManager::OnCreate() {
  // An object that does not become the instance stops here and keeps the default settings.
  if (!BecomeInstance(instance, *this)) return;
  ShowBattleButtonAfter = RemoteConfig::GetInt("ShowBattleButtonAfter", 2);
  ShowPaintButtonAfter = RemoteConfig::GetInt("ShowPaintButtonAfter", 2);
  ShowLeftButtonsAfter = RemoteConfig::GetInt("ShowLeftButtonsAfter", 1);
  MultipliedSellEnabled = RemoteConfig::GetBool("MultipliedSellEnabled", true);
  ShowMultipliedSellAfterLevel = RemoteConfig::GetInt("ShowMultipliedSellAfterLevel", 3);
  ShowMultipliedSellPercantage = RemoteConfig::GetInt("ShowMultipliedSellPercantage", 50);
  ShowMultipliedSellAfterDelay = RemoteConfig::GetInt("ShowMultipliedSellAfterDelay", 45);
}

void UIManager::OnFirstFrame() {
  Start(PrepareShopAhead());
  // Decided once: the routine does not start later if the setting was off at this point.
  if (MultipliedSellEnabled) Start(MultipliedSellCoroutine());
}

// Once the groups have loaded what the player owns, and the loading screen's large pictures are gone.
Routine UIManager::PrepareShopAhead() {
  co_await Seconds(1);
  if (Shop) Shop->PrepareAhead();
}

// Only the change between empty and filled counts, so that one popup may follow another.
void UIManager::SetShowingPopup(SceneObject* popup) {
  // With lifting on, a first popup parks true and switches lifting off; a second changes neither;
  // emptying the slot switches lifting on again. Parking again for the second popup would store
  // the false set by the first, and lifting would stay off. The slot is assigned last because both
  // tests need its former state.
  bool& idleLifting = GameManager::Player().IdleClickEnabled;
  if (popup && !showingPopup) PrevioslyIdleLiftActive = std::exchange(idleLifting, false);
  if (!popup && showingPopup) idleLifting = PrevioslyIdleLiftActive;
  showingPopup = popup;
}

void UIManager::SetIdleLifting(bool enabled) {
  // While a popup is up, the parked value is changed instead of the live one. A write to the live
  // flag would start lifting behind the popup and be overwritten when the slot is emptied.
  bool& idleLifting = showingPopup ? PrevioslyIdleLiftActive : GameManager::Player().IdleClickEnabled;
  idleLifting = enabled;
}

void UIManager::SellButton() { GameManager::instance->SellMuscles(1); }

void UIManager::PrivacyButtonFunction() { Tolvane::ShowSettingsView(); }

void UIManager::SwitchToPaint() { PaintManager::Instance->SwitchToPaint(); }

void UIManager::ShowMuscleGain(double gain, bool ofPlayer) {
  const Display& display = Service<Display>();
  const Vec2 center{display.Width() / 2, display.Height() / 2};
  // Both axes use the width, so the pops fall in a square around the centre: on a screen 1000
  // wide, up to 275 to each side.
  const float spread = center.x * 0.55f;
  const float x = Random::Range(-spread, spread), y = Random::Range(-spread, spread);

  ui::Text& label = MuscleGainPop.Make(*EffectsHolder);
  label.text = "+" + KiloFormatter::numStr(gain);
  SceneObject& pop = label.Object();
  pop.SetPosition({center + Vec2{x, y}, 0});
  if (!ofPlayer) {
    pop.SetLocalScale(pop.LocalScale() * 0.55f);
    label.color = Color{}.WithAlpha(0.55f);
  }
  // The label removes itself when its rise ends; without this, copies would pile up under
  // EffectsHolder.
  tween::MoveBy(pop, {0, 20, 0}, 1).Then([&pop] { pop.Destroy(); });
}

void UIManager::OnFrame() {
  RefreshFever();
  RefreshButtons();
  MuscleText->text = KiloFormatter::numStr(GameManager::Player().Muscle());
  MoneyText->text = KiloFormatter::numStr(GameManager::instance->TotalCurrency());
  RefreshHeights();
  RefreshNextItems();
}

void UIManager::RefreshFever() {
  const CharacterController& player = GameManager::Player();
  // The fever text shows both while the fever fills and while it runs, but the border only while
  // it runs. Fever counts to 100, so 50 fills half.
  FeverText->SetShown(player.FeverStarted || player.FeverStartedFilling);
  FeverTextFill->fill = Clamp01(player.Fever / 100);
  FeverScreenBorder->SetShown(player.FeverStarted);
}

void UIManager::RefreshButtons() {
  const int level = GameManager::Level();
  // The level named by the setting is included: 2 shows the button from level 2 on. Buttons that
  // are not set are skipped.
  const auto showFrom = [level](const Handle<SceneObject>& button, int firstLevel) {
    if (button) button->SetShown(level >= firstLevel);
  };
  showFrom(BattleButton, ShowBattleButtonAfter);
  showFrom(PaintButton, ShowPaintButtonAfter);
  showFrom(ShopOpenCloseButton, ShowLeftButtonsAfter);
  showFrom(UpgradesOpenButton, ShowLeftButtonsAfter);

  // Counted, because a button that is shown for the first time may join the list.
  std::erase(RewardedButtons, nullptr);
  const bool offersAds = level >= SDKManager::instance->ShowRewardedButtonsAfterLevel;
  for (std::size_t i = 0; i < RewardedButtons.size(); ++i) {
    // Empty handles were erased above, so each can be followed here. A button's own hide flag wins
    // even when the level allows ads.
    RewardedButtons[i]->Object().SetShown(offersAds && !RewardedButtons[i]->hide);
  }
}

void UIManager::RefreshHeights() {
  const CharacterController& player = GameManager::Player();
  const float best = player.MaxScoreHeight(), current = player.HeadHeight();
  MoveToHeight(*MaxScoreLine, best);
  MoveToHeight(*CurrentScoreLine, current);
  // The small popup follows the head's height along with the current score line.
  MoveToHeight(MiniPopupUI->Object(), current);
  // At or above the best height the two lines would coincide, so only the best one stays.
  CurrentScoreLine->SetShown(best > current);
  MaxScoreText->text = HeightText(best);
  CurrentScoreText->text = HeightText(current);
}

void UIManager::RefreshNextItems() {
  // The first slot must be settled before the second, which passes over its item. With A, B and C
  // locked, unlocking A moves the first slot to B; the second then matches it and moves on to C. A
  // slot that finds nothing stays empty and searches again on the next frame.
  if (!NextWeightItem || NextWeightItem->Unlocked()) NextWeightItem = ShowFirstLocked(*nextItemUI, nullptr);
  if (!SecondNextWeightItem || SecondNextWeightItem->Unlocked() || SecondNextWeightItem == NextWeightItem) {
    SecondNextWeightItem = ShowFirstLocked(*secondNextItemUI, NextWeightItem.Get());
  }
}

}  // namespace brawnik
