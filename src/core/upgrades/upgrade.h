#pragma once

#include <string>

#include "services/game/sdk_manager.h"

namespace brawnik {

class BuyButton;
class CharacterUpgrade;
class RewardedButton;
namespace ui {
class Image;
class Text;
}  // namespace ui

// One row of the upgrades page: it shows the player's upgrade of its name, and sells the next level.
class Upgrade : public Component {
 public:
  Handle<CharacterUpgrade> connectedUpgrade;
  std::string UpgradeName;
  Handle<ui::Text> UpgradeNameText, UgradeValue, UpgradeValueNext;
  Handle<brawnik::BuyButton> BuyButton;
  Handle<brawnik::RewardedButton> RewardedButton;
  Handle<ui::Image> IconImage, LevelBar;
  Handle<ui::Text> LevelText;
  Handle<SceneObject> Max;
  Handle<SceneObject> NextValueHolder, CurrentValueMaxHolder, CurrentValueHolder;

  // Does nothing at the highest level.
  void UpgradeNow(bool isRewarded);
  void ResultCallback(AdResult result);

 private:
  void OnShown() override;
  void OnFrame() override;
  bool IsAffordable() const;
  void BuyForMoney();
  void SetButtonsInteractable(bool interactable);
};

}  // namespace brawnik
