/*
 * Fills the loading bar each frame while the LoadGameScene routine passes its waits in turn: the
 * server's answer, consent, then the minimum time. TimeShare serves both, so the bar and the last
 * wait follow one clock.
 */
#include "services/game/tolvane_ui.h"

#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "services/game/remote_wait.h"
#include "services/sdk/tolvane_core.h"
#include "services/sdk/tolvane_log.h"

namespace brawnik {

void TolvaneUI::OnCreate() {
  startTime_ = Clock::RealTime();
  loader->fill = 0;
  Start(LoadGameScene());
}

// The bar stays short of its end while the server is awaited, and never runs backwards.
void TolvaneUI::OnFrame() {
  const float reach = TolvaneCore::Instance->IsOpenFinished() ? 1 : 0.9f;
  // With a minimum of 2.5 seconds, 1 second gives 0.4 * 0.9 = 0.36 before the opening is finished
  // and 0.4 after it.
  loader->fill = std::max(loader->fill, TimeShare() * reach);
}

Routine TolvaneUI::LoadGameScene() {
  co_await NextFrame();
  co_await Until([] { return TolvaneCore::Instance->IsOpenFinished(); });
  if (TolvaneCore::Instance->NeedsConsent()) {
    consentRequested(*TolvaneCore::Instance->openResponse);
    co_await Until([] { return !TolvaneCore::Instance->NeedsConsent(); });
  }
  co_await Until([this] { return TimeShare() >= 1; });
  TolvaneLog::Log("LOAD", "Loading Game Scene");
  Scene::Load(kGameScene);
}

float TolvaneUI::TimeShare() const {
  const float minimum = remote_wait::GetFloat("tolvane_minimum_time_to_load_gamescene", 2.5f);
  const auto elapsed = static_cast<float>(Clock::RealTime() - startTime_);
  // The comparison comes first, so a minimum of 0 gives 1 and is not divided by.
  return elapsed >= minimum ? 1 : elapsed / minimum;
}

}  // namespace brawnik
