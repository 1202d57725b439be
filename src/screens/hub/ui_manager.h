#pragma once

#include <vector>

#include "platform/scene/template.h"

namespace brawnik {

class ActivePowerupIdenticator;
class CharacterCreator;
class CurrentItemUI;
class GiftScreen;
class MiniPopupUI;
class MultipliedSell;
class NextItemUI;
class ObjectSkipOffer;
class OfflineMuscleUI;
class OnboardUI;
class PowerupButton;
class PowerupOffer;
class RewardedButton;
class Ribbon;
class Shop;
class Unlockable;
class UpgradesPage;
namespace ui {
class Button;
class Canvas;
class Image;
class Text;
class Widget;
}  // namespace ui

// The hub of the game's screens: it knows every panel, refreshes the HUD and holds the one popup slot.
// There is no stack of screens; each panel shows and hides itself.
class UIManager : public Component {
 public:
  static inline Handle<UIManager> instance;

  // The popup on the screen, or null. While there is one the player does not lift unasked, and other popups wait.
  SceneObject* ShowingPopup() const { return showingPopup.Get(); }
  void SetShowingPopup(SceneObject* popup);
  // Switches the player's idle lifting; while the slot is filled, for when it is emptied.
  void SetIdleLifting(bool enabled);

  // The buttons' actions.
  void SellButton();
  void PrivacyButtonFunction();
  void SwitchToPaint();
  void OpenVersusScreen();

  // Opens the next waiting gift in a moment.
  void ShowGiftBoxFromOrderList() { Start(ShowNextGift()); }

  // A "+5" that floats up from near the middle of the screen; a rival's is fainter.
  void ShowMuscleGain(double gain, bool ofPlayer = true);

  Handle<ui::Canvas> IngameCanvas;  // the whole HUD; disabled until the player has a profile
  Handle<ui::Canvas> IdleCanvas;    // the part of it that a battle takes away
  Handle<CurrentItemUI> currentItemUI;
  Handle<NextItemUI> nextItemUI, secondNextItemUI;
  Handle<ObjectSkipOffer> objectSkipOffer;
  Handle<PowerupOffer> powerupOffer;
  Handle<OfflineMuscleUI> offlineMuscleUI;
  Handle<MultipliedSell> MultipliedSellButton;
  Handle<brawnik::GiftScreen> GiftScreen;
  Handle<brawnik::Shop> Shop;
  Handle<brawnik::UpgradesPage> UpgradesPage;
  Handle<SceneObject> ShopOpenCloseButton, UpgradesOpenButton, PaintButton, BattleButton;
  Handle<brawnik::CharacterCreator> CharacterCreator;
  Handle<brawnik::MiniPopupUI> MiniPopupUI;
  Handle<brawnik::OnboardUI> OnboardUI;
  Handle<ui::Text> MuscleText, MoneyText, MaxScoreText, CurrentScoreText;
  Handle<SceneObject> MaxScoreLine, CurrentScoreLine;
  Handle<ui::Image> moneyIcon;
  Handle<ui::Button> SellButtonUI;
  Handle<ui::Widget> SellButtonsHolder;
  Handle<ui::Widget> FeverText, FeverScreenBorder;
  Handle<ui::Image> FeverTextFill;
  std::vector<Handle<RewardedButton>> RewardedButtons;
  std::vector<Handle<SceneObject>> OpenedPages;

  // Templates, each with the parent of its copies.
  Template<ui::Text> MuscleGainPop;
  Template<> MoneyRef;
  Handle<SceneObject> EffectsHolder;
  Template<Ribbon> RibbonRef;
  Handle<SceneObject> RibbonHolder;
  Template<ActivePowerupIdenticator> ActivePowerupIdenticatorRef;
  Handle<SceneObject> ActivePowerupHolder;
  Template<PowerupButton> PowerupButtonPrefab;
  Handle<SceneObject> PowerupButtonHolder;

  int ShowBattleButtonAfter = 2;
  int ShowPaintButtonAfter = 0;
  bool inBattlePanel = false;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  Routine MultipliedSellCoroutine();
  Routine PrepareShopAhead();

  Routine ShowNextGift();
  void RefreshFever();
  void RefreshButtons();
  void RefreshHeights();
  void RefreshNextItems();

  int ShowLeftButtonsAfter = 1;
  bool MultipliedSellEnabled = false;
  int ShowMultipliedSellAfterLevel = 0;
  int ShowMultipliedSellPercantage = 0;
  int ShowMultipliedSellAfterDelay = 0;

  Handle<SceneObject> showingPopup;
  bool PrevioslyIdleLiftActive = false;
  Handle<Unlockable> NextWeightItem, SecondNextWeightItem;
};

}  // namespace brawnik
