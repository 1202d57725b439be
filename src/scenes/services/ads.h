#pragma once

#include <string>

#include "platform/ui/widget.h"

namespace brawnik {

class RewardedButton;
class SDKManager;
struct Hud;

// The ad manager with its countdown, ad-break signs and banner strip, and the placeholder network's cards.
SDKManager& BuildAds(SceneObject& root);
// Lets the buttons that mark a natural pause in the play take a due ad break.
void ConnectAdBreakToHud(SDKManager& manager, const Hud& hud);

// A violet watch-ad button that shows a spinner while no ad is ready. Connect to its OnClick.
RewardedButton& BuildRewardedButton(ui::Parent parent, std::string name, const ui::Placement& place, std::string label);

}  // namespace brawnik
