#pragma once

#include <string>

#include "platform/ui/button.h"
#include "rivals/offers/rewarded_button.h"

namespace brawnik {

// What the object-skip and the boost offer share: a card over a dimmed screen, with a watch-ad button and a way to
// decline that comes late. Its object carries the dimming image, and the card is its first child. While it is shown it
// holds an ad pause job, and hiding it frees that and the popup slot.
class OfferPopup : public Component {
 public:
  Handle<ui::Button> NoThanksButton, NoThanksXButton;
  Handle<RewardedButton> WatchAdButton;

  virtual void GrabOffer() = 0;
  virtual void NoThanks();
  void ShowNoThanksButton() { NoThanksButton->Show(); }

 protected:
  // For OnShown.
  void Open(const std::string& watchAdLabel);
  // Locks both buttons. False when the offer is closed, or a grab is under way already.
  bool BeginGrab();
  void EndGrab() { SetGrabbing(false); }

 private:
  void OnHidden() override;
  void SetGrabbing(bool grabbing);

  bool grabbing_ = false;
  Running declineDelay_;
};

}  // namespace brawnik
