/*
 * Lays out a row of three cards on the idle canvas and hands the panel component of each to the
 * UIManager. A builder makes a kit panel, adds the component to the card's object and then fills
 * in the component's widget fields. The picture, the name and the gain go through FillSmallPanel,
 * a template because it serves two panel classes. Only the middle card gets buttons, and both lead
 * to the same Buy call, told apart by its flag.
 */
#include "scenes/hud/hud_item_panels.h"

#include "core/items/item_kinds.h"
#include "core/shop/buy_button.h"
#include "core/shop/current_item_ui.h"
#include "core/shop/next_item_ui.h"
#include "rivals/offers/rewarded_button.h"
#include "scenes/hud/hud.h"
#include "scenes/kit/widgets_trade.h"
#include "scenes/services/ads.h"
#include "screens/hub/ui_manager.h"

namespace brawnik {
namespace {

using namespace palette;
using namespace ui;

constexpr float kRowY = 178;
constexpr float kPanelHeight = 136;
// The middle card is 324 wide and the small ones sit 262 to either side of it, so their facing
// edges are at 162 and 180, a gap of 18. A change to one width or offset must keep that gap.
constexpr float kSmallWidth = 164;

// The picture over the name, and the gain on a tag across the top edge.
template <class Panel>
void FillSmallPanel(Parent card, Panel& panel) {
  // The prefix comes from the object that holds the component, not from `card`: the middle card's
  // picture lies in its child Item and is still called NextItemIcon.
  const std::string& name = panel.Object().name;
  panel._itemImage = kit::Icon(card, name + "Icon", At(kCenter, {0, 4}, {92, 92}));
  panel.itemName = kit::Caption(card, name + "Name", Band(kBottom, 18, 28, 8), "", 22);
  panel.itemName->format.wraps = false;
  Image& tag = kit::Box(card, "Tag", Band(kTop, 0, 34, 18), kInk);
  kit::Icon(tag, "Arm", At(kLeft, {16, 3}, {40, 40}), "muscle");
  panel.itemMuscleGain = kit::Label(tag, name + "Gain", Inset(38, 0, 10, 0), "", 24);
}

NextItemUI& BuildNextItem(Parent parent) {
  Image& card = kit::Panel(parent, "NextItem", At(kBottom, {0, kRowY}, {324, kPanelHeight}));
  auto& panel = card.Object().Add<NextItemUI>();
  FillSmallPanel(Make(card, "Item", At(kLeft, {76, 0}, {152, kPanelHeight})), panel);

  Stack& buttons = Make<Stack>(card, "Buttons", Inset(150, 0, 10, 4), Axis::Vertical, 18);
  panel.BuyButton = kit::PriceButton(buttons, "BuyNext", Sized({150, 52}));
  panel.BuyButton->CostText->format.size = 27;
  panel.BuyButton->OnClick.Connect(panel, [&panel] { panel.Buy(false); });
  RewardedButton& rewarded = BuildRewardedButton(buttons, "WatchAdForNext", Sized({146, 40}), "FREE");
  kit::LabelOf(*rewarded.button).format.size = 23;
  rewarded.EffectedByMinLevel = true;
  rewarded.OnClick.Connect(panel, [&panel] { panel.Buy(true); });
  // Reads liftObject when the count is taken rather than now, as nothing in this function has set
  // it.
  kit::CountWatchedAds(rewarded, [&panel] { return panel.liftObject.Get(); });
  return panel;
}

// A preview: objects are bought in order.
NextItemUI& BuildSecondNextItem(Parent parent) {
  Image& card = kit::Panel(parent, "SecondNextItem", At(kBottom, {262, kRowY}, {kSmallWidth, kPanelHeight}),
                           Color::Hex(0xD5D9EA));
  auto& panel = card.Object().Add<NextItemUI>();
  FillSmallPanel(card, panel);
  kit::Icon(card, "Lock", At(kTopRight, {-20, -38}, {34, 34}), "lock");
  return panel;
}

}  // namespace

CurrentItemUI& BuildCurrentItem(Parent parent, std::string name, Vec2 anchor, Vec2 offset) {
  Image& card = kit::Panel(parent, std::move(name), At(anchor, offset, {kSmallWidth, kPanelHeight}));
  auto& panel = card.Object().Add<CurrentItemUI>();
  // Goes in before the picture and the texts so that it lies behind them. The dereference relies
  // on kit::Panel having set a corner radius.
  panel.FillImage = kit::Box(card, "Lift", Fill(), Color::Hex(0xA6F07B), *card.cornerRadius);
  panel.FillImage->fillFrom = Image::FillFrom::Bottom;
  FillSmallPanel(card, panel);
  return panel;
}

void BuildItemPanels(const Hud& hud) {
  hud.manager.currentItemUI = BuildCurrentItem(hud.idle, "CurrentItem", kBottom, {-262, kRowY});
  hud.manager.nextItemUI = BuildNextItem(hud.idle);
  hud.manager.secondNextItemUI = BuildSecondNextItem(hud.idle);
}

}  // namespace brawnik
