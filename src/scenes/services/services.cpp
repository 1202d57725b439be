/*
 * Puts together the service components of the loading scene and of the game scene. BuildStartUp
 * creates the SDK core, then the component that asks for consent, then the logo; BuildServices
 * adds the longer-lived helpers and screens under the given root. The time-spent reporters are
 * filled from a JSON asset that is checked while it is read.
 */
#include "scenes/services/services.h"

#include <algorithm>

#include "platform/device/display.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/camera.h"
#include "platform/scene/follow_camera.h"
#include "platform/storage/assets.h"
#include "platform/ui/world_canvas.h"
#include "scenes/kit/widgets.h"
#include "scenes/services/debug_console_screen.h"
#include "scenes/services/privacy_screens.h"
#include "scenes/services/review_prompt.h"
#include "scenes/services/save_notices.h"
#include "services/game/device_quality_manager.h"
#include "services/game/remote_config_manager.h"
#include "services/game/time_spent_reporters.h"
#include "services/game/tolvane_studio_logo_helper.h"
#include "services/game/tolvane_ui.h"
#include "services/sdk/brisko_ads_load.h"

namespace brawnik {
namespace {

struct TimeBands {
  void MapJson(JsonMapper& json) {
    json.Required("seconds", seconds);
    json.Required("attributionTokens", attributionTokens);
    // Equal neighbours pass this check. Tokens are matched to seconds by position, so spare tokens
    // are accepted but missing ones are not.
    if (!std::ranges::is_sorted(seconds)) json.Fail("seconds", "must be ascending");
    if (attributionTokens.size() < seconds.size()) json.Fail("attributionTokens", "needs one for each of the seconds");
  }

  std::vector<int> seconds;
  std::vector<std::string> attributionTokens;
};

// The camera stands where a unit of the logo's canvas is a design unit of the screen.
void BuildStudioLogo(SceneObject& root) {
  constexpr float kCanvasScale = 0.1f, kHalfScreen = Display::kDesignHeight / 2.f;
  Camera& camera = AddMainCamera(root);
  // At this distance, half the field of view spans half the design height at the canvas's scale.
  // With a field of view of 90 degrees the tangent is 1, and the distance equals that half height.
  camera.Object().SetPosition({0, 0, kHalfScreen * kCanvasScale / std::tan(glm::radians(camera.fieldOfView / 2))});

  auto& helper = root.AddChild("StudioLogo").Add<TolvaneStudioLogoHelper>();
  helper.canvas = ui::MakeWorldCanvas(helper, "LogoCanvas", {1, 1}, kCanvasScale);
  helper.canvas->sortOrder = sort_order::kBanner;
  // Turns the real height into design units and takes the lower edge, measured from the centre.
  // The logo thus stays 80 units above the edge on screens of any shape.
  const float bottom = -Service<Display>().Height() / Service<Display>().DesignScale() / 2;
  helper.logoImage = kit::Icon(*helper.canvas, "Logo", ui::At(ui::kCenter, {0, bottom + 80}, {260, 65}));
}

void BuildReporters(SceneObject& root) {
  const auto bands = LoadAsset<TimeBands>("data/time_bands.json");
  SceneObject& reporters = root.AddChild("TimeSpentReporters");
  auto& attribution = reporters.Add<AttributionEventController>();
  // Both reporters get the same thresholds, but only this one pairs them with tokens.
  attribution.m_TimeSpends = bands.seconds;
  attribution.m_TimeSpendAttributionKeys = bands.attributionTokens;
  reporters.Add<SocialNetworkEventController>().m_TimeSpends.assign(bands.seconds.begin(), bands.seconds.end());
}

}  // namespace

void BuildStartUp(SceneObject& root, ui::Image& loader, std::string localConfig) {
  // Has to come first: the consent screen's buttons reach the core through TolvaneCore::Instance.
  TolvaneCore::Create(std::move(localConfig));
  auto& startUp = root.AddChild("TolvaneUI").Add<TolvaneUI>();
  startUp.loader = loader;
  // The screen is built only if consent is requested. The captured root is the parent of this
  // component's object.
  startUp.consentRequested.Connect([&root](const OpenResponse& answer) { ShowConsentScreen(root, answer); });
  startUp.After(0, BriskoAdsLoad::FirstSceneLoading);
  BuildStudioLogo(root);
}

void BuildServices(SceneObject& root) {
  // Hands over a way to build the console instead of building it, so it does not exist until
  // RemoteConfigManager calls this.
  root.AddChild("RemoteConfigManager").Add<RemoteConfigManager>().startDebugConsole = [&root] {
    BuildDebugConsole(root);
  };
  root.AddChild("DeviceQualityManager").Add<DeviceQualityManager>();
  BuildReporters(root);
  BuildReviewPrompt(root);
  BuildPrivacyView(root);
  BuildSaveNotices(root);
}

}  // namespace brawnik
