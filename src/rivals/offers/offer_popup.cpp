/*
 * Runs the shared life of a rewarded-offer popup. Open dresses the card and starts the late
 * decline button, and hiding undoes all of that through OnHidden. The grabbing flag ties the rest
 * together: while it is set, a second grab and a decline are both refused.
 */
#include "rivals/offers/offer_popup.h"

#include "platform/animation/tween.h"
#include "platform/ui/text.h"
#include "screens/hub/ui_manager.h"
#include "services/game/remote_wait.h"
#include "services/game/sdk_manager.h"
#include "services/sdk/remote_config.h"

namespace brawnik {

constexpr const char* kPauseJob = "ObjectSkipOffer";

void OfferPopup::Open(const std::string& watchAdLabel) {
  NoThanksButton->Hide();
  NoThanksXButton->Hide();
  // From here on NoThanksButton stands for the chosen variant, so the later show, hide and lock
  // all reach the right one.
  if (RemoteConfig::GetBool("OfferXButton", true)) NoThanksButton = NoThanksXButton;
  WatchAdButton->Object().GetBelow<ui::Text>()->text = watchAdLabel;

  ui::Image& dimmer = *Object().Get<ui::Image>();
  dimmer.color.a = 0;
  tween::FadeTo(dimmer, 0.5f, 0.5f);
  tween::PopIn(Object().Child(0));

  declineDelay_ = After(remote_wait::GetFloat("NoThanksButtonDelay", 2), [this] { ShowNoThanksButton(); });
  SDKManager::instance->AddPauseJob(kPauseJob);
}

void OfferPopup::OnHidden() {
  // A popup closed before the delay is over must not have its decline button appear afterwards.
  declineDelay_.Stop();
  NoThanksButton->Hide();
  EndGrab();
  if (UIManager::instance) UIManager::instance->SetShowingPopup(nullptr);
  if (SDKManager::instance) SDKManager::instance->RemovePauseJob(kPauseJob);
}

void OfferPopup::NoThanks() {
  if (!grabbing_) Object().Hide();
}

bool OfferPopup::BeginGrab() {
  if (grabbing_ || !IsActive()) return false;
  SetGrabbing(true);
  return true;
}

void OfferPopup::SetGrabbing(bool grabbing) {
  grabbing_ = grabbing;
  // The watch-ad button rewrites its own interactivity every frame, so BeginGrab relies on the
  // flag, not on this lock.
  NoThanksButton->interactable = WatchAdButton->button->interactable = !grabbing;
}

}  // namespace brawnik
