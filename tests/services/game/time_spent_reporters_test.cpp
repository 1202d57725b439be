/*
 * Puts several time reporters on one object beside the game timer, runs 120 seconds and reads from
 * the vendor journals which events each of them sent.
 */
#include "services/game/time_spent_reporters.h"

#include <gmock/gmock.h>

#include "core/markers/game_timer_manager.h"
#include "platform/scene/scene.h"
#include "platform/vendor/vendors.h"
#include "support/test_runtime.h"

namespace brawnik {
namespace {

using testing::ElementsAre;

TEST(TimeSpentReporters, RepeatABandAtEachCheckAndStopAfterTheLast) {
  TestRuntime runtime;
  SceneObject& object = Scene::Root().AddChild("Reporters");
  object.Add<GameTimerManager>();
  object.Add<SocialNetworkEventController>();  // has no bands
  object.Add<SocialNetworkEventController>().m_TimeSpends = {60};
  auto& attribution = object.Add<AttributionEventController>();
  attribution.m_TimeSpends = {25, 45};
  attribution.m_TimeSpendAttributionKeys = {"first", "last"};

  // Two checks report the 25 second band before the 45 second one takes over; after its single
  // report nothing more follows.
  runtime.Run(120);
  EXPECT_THAT(Service<Vendors>().journals.attribution.Names(), ElementsAre("first", "first", "last"));
  EXPECT_THAT(Service<Vendors>().journals.socialNetwork.Names(), ElementsAre("Time Spend 60"));
}

}  // namespace
}  // namespace brawnik
