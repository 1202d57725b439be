#pragma once

#include <functional>

#include "scenes/kit/widgets.h"

namespace brawnik {
class BuyButton;
class RewardedButton;
class Unlockable;
}  // namespace brawnik

// The pieces of the kit that the shop, the upgrades and the item panels share.
namespace brawnik::kit {

// Green, with a coin and a price.
BuyButton& PriceButton(Parent parent, std::string name, const Placement& place);

// Counts on the button the ads watched for whichever item it offers.
void CountWatchedAds(RewardedButton& button, std::function<const Unlockable*()> item);

// A hidden page that covers the play screen but for the purse. The top 220 units hold the purse and a title row that
// ends in the close button; the bottom 90 are the banner's.
struct Page {
  ui::Image& background;  // has the name
  ui::Button& close;      // named name + "Close", and not wired
};
Page MakePage(Parent canvas, const std::string& name, Color color, std::string icon);

}  // namespace brawnik::kit
