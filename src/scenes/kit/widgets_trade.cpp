/*
 * Dresses plain kit widgets for trade: price and ad buttons get a game component that is pointed
 * at the button's own label, and a page is put together from a background, an emblem and a close
 * button.
 */
#include "scenes/kit/widgets_trade.h"

#include "core/shop/buy_button.h"
#include "core/shop/watched_ads_label.h"
#include "rivals/offers/rewarded_button.h"

namespace brawnik::kit {

using namespace ui;

BuyButton& PriceButton(Parent parent, std::string name, const Placement& place) {
  ui::Button& button = Button(parent, std::move(name), place, palette::kGreen, "coin", "0");
  auto& buy = button.Object().Add<BuyButton>();
  buy.button = button;
  buy.CostText = LabelOf(button);
  return buy;
}

void CountWatchedAds(RewardedButton& button, std::function<const Unlockable*()> item) {
  auto& counter = button.Object().Add<WatchedAdsLabel>();
  counter.item = std::move(item);
  // Reads the widget through `button.button`, which must be set before this call.
  counter.label = LabelOf(*button.button);
}

Page MakePage(Parent canvas, const std::string& name, Color color, std::string icon) {
  Image& background = Box(canvas, name, Fill(), color, 0);
  background.bottomTint = {0.62f, 0.6f, 0.86f};
  background.solid = true;
  background.Hide();
  Icon(background, "Emblem", At(kTopLeft, {60, -58}, {88, 88}), std::move(icon));
  ui::Button& close = CloseButton(background, name + "Close");
  // Placed a second time to move it into the title row below the purse; passing its own size back
  // keeps that unchanged.
  close.Place(At(kTopRight, {-60, -160}, close.Size()));
  return {background, close};
}

}  // namespace brawnik::kit
