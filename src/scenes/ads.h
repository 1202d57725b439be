#pragma once

#include <string>

#include "platform/ui/widget.h"

namespace brawnik {

class RewardedButton;
class SDKManager;

// The ad manager with its countdown, ad-break signs and banner strip, and the placeholder network's cards.
// The caller adds the buttons that take an ad break to `AdBreakButtons`.
SDKManager& BuildAds(SceneObject& root);

// A violet watch-ad button that shows a spinner while no ad is ready. Connect to its OnClick.
RewardedButton& BuildRewardedButton(ui::Parent parent, std::string name, const ui::Placement& place, std::string label);

}  // namespace brawnik
