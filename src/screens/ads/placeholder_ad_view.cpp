#include "screens/ads/placeholder_ad_view.h"

#include "platform/animation/tween.h"

namespace brawnik {

void PlaceholderAdView::OnCreate() {
  ads->shown.Connect(*this, [this](const AdUnit& unit) {
    if (unit.kind == AdKind::Interstitial) FlashInterstitial();
  });
}

void PlaceholderAdView::OnLateFrame() {
  banner->SetShown(ads->IsBannerShown());
  rewardedCard->SetShown(ads->IsRewardedShowing());
  if (!ads->IsRewardedShowing()) return;
  countdownText->text = std::to_string(Saturate<int>(std::ceil(ads->SecondsToReward())));
  countdownRing->fill = ads->SecondsToReward() / PlaceholderAds::kRewardedSeconds;
}

// The ad is over at once. Its card lingers just long enough to be read, and lets taps through.
void PlaceholderAdView::FlashInterstitial() {
  SceneObject& card = interstitialCard->Object();
  card.Show();
  tween::PopIn(card, Vec3{1}, 0.25f);
  tween::ScaleTo(card, Vec3{0}, 0.25f).Eased(Ease::InBack).Delayed(1.4f).Then([&card] { card.Hide(); });
}

}  // namespace brawnik
