/*
 * Runs the rating prompt from waiting to closing. One routine fetches the store's review flow
 * while another waits for the level, then shows the stars and adds a pause job. The player's
 * choice leads to the closing animation, either directly or after the store's dialog, and the end
 * of that animation calls CloseTrigger, which hides the prompt and removes the pause job.
 */
#include "services/game/rate_screen.h"

#include "core/game/game_manager.h"
#include "platform/animation/timeline.h"
#include "platform/animation/tween.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/store.h"
#include "platform/ui/image.h"
#include "services/game/sdk_manager.h"
#include "services/sdk/remote_config.h"

namespace brawnik {
namespace {

constexpr const char* kRatedKey = "Rated";
constexpr const char* kPauseJob = "RateScreen";

}  // namespace

void RateScreen::OnCreate() {
  voted = Store::GetInt(kRatedKey) != 0;
  // A later copy removes itself before it can start the routines again.
  if (instance) return Remove();
  instance = *this;
  Object().KeepAcrossScenes();
  if (voted) return;
  Start(LoadReview());
  Start(WaitForReview());
}

Routine RateScreen::LoadReview() {
  const auto request = Service<StoreReview>().RequestFlow();
  reviewInfo = co_await request;
}

Routine RateScreen::WaitForReview() {
  const int level = RemoteConfig::GetInt("ReviewLevel", 3);
  co_await NextFrame();  // The ad manager may be created after this.
  co_await Until([level] { return GameManager::instance && GameManager::Level() >= level; });
  ShowReview();
}

void RateScreen::ShowReview() {
  // `voted` is read only at creation, so WaitReview is what stops a second call in the same run.
  if (voted || WaitReview) return;
  // Saved on showing, not on choosing, so a player who quits without answering is not asked again.
  Store::SetInt(kRatedKey, 1);
  SDKManager::instance->AddPauseJob(kPauseJob);
  if (RateUI) RateUI->Show();
  for (const auto& star : stars)
    tween::ScaleTo(star->Object(), star->Object().LocalScale() * 0.85f, 0.4f).BackAndForth();
  WaitReview = true;
}

void RateScreen::RateStar(int i) {
  if (std::exchange(rated, true)) return;
  if (i > 3) {
    Start(OpenStoreReview());
  } else {
    CloseUI();
  }
  // The pulse from ShowReview has to stop before LightStars starts its own scaling of the same
  // stars.
  for (const auto& star : stars) tween::Stop(star->Object());
  LightStars(std::min<int>(i, stars.size()));
}

void RateScreen::LightStars(int count) {
  for (int index = 0; index < count; ++index) {
    SceneObject& star = stars[index]->Object();
    ui::Image& light = *star.Child(0).Get<ui::Image>();
    // The stars light in turn: the first at once, the fourth after 0.3 s.
    const float delay = index / 10.f;
    tween::Value(light, 0, 1, 0.2f, [&light](float fill) { light.fill = fill; }).Delayed(delay);
    tween::ScaleTo(star, star.LocalScale() * 1.25f, 0.2f).BackAndForth(2).Delayed(delay);
  }
}

Routine RateScreen::OpenStoreReview() {
  const Task<> dialog = Service<StoreReview>().Launch(reviewInfo);
  co_await dialog;
  reviewInfo.reset();
  CloseUI();
}

void RateScreen::CloseUI() { animator->Play(); }

void RateScreen::CloseTrigger() {
  finished = true;
  if (RateUI) RateUI->Hide();
  SDKManager::instance->RemovePauseJob(kPauseJob);
}

}  // namespace brawnik
