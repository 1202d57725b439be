#pragma once

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/vendor/placeholder_ads.h"

namespace brawnik {

// Shows what the placeholder ad network is playing, as a real one would draw over the game.
class PlaceholderAdView : public Component {
 public:
  Handle<PlaceholderAds> ads;
  Handle<ui::Widget> rewardedCard, interstitialCard, banner;
  Handle<ui::Text> countdownText;
  Handle<ui::Image> countdownRing;

 private:
  void OnCreate() override;
  void OnLateFrame() override;
  void FlashInterstitial();
};

}  // namespace brawnik
