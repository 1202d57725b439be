#pragma once

#include "platform/ui/text.h"
#include "rivals/offers/offer_popup.h"
#include "rivals/powerups/powerup_class.h"

namespace brawnik {

// The popup that offers one boost for a rewarded ad.
class PowerupOffer : public OfferPopup {
 public:
  Handle<ui::Text> PowerupName, Timer, Description;
  Handle<SceneObject> VisualHolder;
  Handle<ui::ColoredWidget> OutlineGlow;
  Handle<ui::Image> Background, Header;
  PowerupEntry powerup;  // stays set after the popup closes: it is the offer cycle's position

  // Takes the popup slot at once, and shows the popup some seconds later, in idle play.
  void ShowPowerupOffer(PowerupEntry entry);
  void Show() { Object().Show(); }
  void NoThanks() override;
  void GrabOffer() override;

 private:
  void OnShown() override;
  Routine ShowWhenDue();

  int ShowPowerupOfferDelay = 10;  // the remote value holds from the second offer on
};

}  // namespace brawnik
