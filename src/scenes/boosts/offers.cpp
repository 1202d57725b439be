/*
 * Builds the sell multiplier, the object skip popup and the offline earnings screen, and stores
 * each in the UIManager. Each one is a component whose fields point at the widgets made here,
 * while button clicks call back into that component. AddOfferButtons is shared with the boost
 * offer, so the popups derived from OfferPopup accept and decline in the same way.
 */
#include "scenes/boosts/offers.h"

#include "rivals/offers/multiplied_sell.h"
#include "rivals/offers/object_skip_offer.h"
#include "rivals/offers/offline_muscle_ui.h"
#include "scenes/hud/hud.h"
#include "scenes/services/ads.h"
#include "screens/hub/ui_manager.h"

namespace brawnik {
namespace {

using namespace palette;
using namespace ui;

MultipliedSell& BuildMultipliedSell(Parent holder) {
  Widget& slot = Make(holder, "MultipliedSell", Sized({240, 76}));
  slot.Hide();
  // The Sell button is already in this stack; moving the slot to the front places it before that
  // button.
  slot.Object().MoveAmongSiblings(0);
  auto& offer = slot.Object().Add<MultipliedSell>();
  RewardedButton& button = BuildRewardedButton(slot, "SellMultiplied", Fill(), "SELL");
  button.OnClick.Connect(offer, [&offer] { offer.OnClick(); });
  offer.ConnectedButton = button;
  // The multiplier is written on the button's own label, so the text given above is only what it
  // starts with.
  offer.MultiplierText = kit::LabelOf(*button.button);
  offer.TimerFill = kit::ProgressBar(button, "TimeLeft", Band(kBottom, 0, 18, 44), kGold);
  return offer;
}

// References to the parts of a tile that the offer fills in later. The tile itself is not kept, as
// nothing changes it after it is built.
struct ObjectTile {
  Image& picture;
  Text &name, &gain;
};

ObjectTile BuildObjectTile(Parent card, const std::string& name, const Placement& place, bool prize) {
  Image& tile = kit::Box(card, name, place, prize ? kGold : kSand, 28);
  tile.clips = true;
  // Everything in a tile scales with its width. The offered tile is 292 wide, so its picture is
  // about 234 and its rays about 526, which the clipping cuts to the tile. The current tile, 220
  // wide, gets a picture of 176.
  const float width = tile.Size().x;
  const Placement stage = At(kCenter, {0, 14}, Vec2{width * 0.8f});
  // The rays are made before the picture so that they lie behind it. The braces below are
  // evaluated from left to right, so the name and the gain come on top.
  if (prize) kit::Rays(tile, At(kCenter, stage.offset, Vec2{width * 1.8f}), kWhite.WithAlpha(0.6f));
  return {kit::Icon(tile, "Picture", stage),
          kit::Label(tile, name + "Name", Band(kTop, -34, 44, 12), "", width * 0.125f),
          kit::Pill(tile, name + "Gain", Band(kBottom, 42, width * 0.19f, width * 0.14f), "muscle")};
}

ObjectSkipOffer& BuildObjectSkip(Parent canvas) {
  const kit::Popup popup = kit::MakePopup(canvas, "ObjectSkip", {640, 690}, "SKIP AHEAD!", kOrange);
  auto& offer = popup.dimmer.Object().Add<ObjectSkipOffer>();
  const ObjectTile current = BuildObjectTile(popup.card, "Current", At(kTop, {-182, -262}, {220, 300}), false);
  const ObjectTile offered = BuildObjectTile(popup.card, "Offered", At(kTop, {146, -262}, {292, 372}), true);
  kit::Icon(popup.card, "Arrow", At(kTop, {-36, -262}, {92, 92}), "arrow_right");
  kit::Caption(popup.card, "Note", Band(kBottom, 196, 70, 40), "Unlock two objects at once!", 31);
  offer.m_CurrentLiftImage = current.picture;
  offer.CurrentLiftName = current.name;
  offer.CurrentLiftMuscle = current.gain;
  offer.m_OfferLiftImage = offered.picture;
  offer.OfferLiftName = offered.name;
  offer.OfferLiftMuscle = offered.gain;
  AddOfferButtons(offer, popup, "TakeObjectSkip");
  return offer;
}

OfflineMuscleUI& BuildOfflineEarnings(Parent canvas) {
  const kit::Popup popup = kit::MakePopup(canvas, "OfflineEarnings", {580, 760}, "WELCOME BACK!");
  // After this nothing may use popup.close, so this popup cannot go through AddOfferButtons, which
  // connects that button.
  popup.close.Object().Destroy();  // the way out is to collect
  kit::PopsIn(popup.card);
  auto& screen = popup.dimmer.Object().Add<OfflineMuscleUI>();
  kit::Caption(popup.card, "Note", Band(kTop, -104, 50, 30), "You kept training while you were away", 28);
  kit::Rays(popup.card, At(kTop, {0, -270}, {400, 400}), kGold.WithAlpha(0.6f));
  kit::Icon(popup.card, "Picture", At(kTop, {0, -262}, {210, 210}), "muscle");
  screen.muscleText = kit::Label(popup.card, "OfflineMuscle", Band(kTop, -432, 76, 40), "", 60, kGold);

  RewardedButton& tripled = BuildRewardedButton(popup.card, "TripleOffline", At(kBottom, {0, 210}, {420, 104}), "3X");
  tripled.OnClick.Connect(screen, [&screen] { screen.Grab2X(); });
  kit::Badge(tripled, "Multiplier", At(kTopRight, {-8, -6}, {68, 68}), "3X");
  screen.rewardedButton = tripled;
  // The offline total goes onto the button's label, while the badge beside it keeps showing the
  // multiplier.
  screen.multipliedMuscleText = kit::LabelOf(*tripled.button);
  screen.CollectButton =
      kit::Button(popup.card, "CollectOffline", At(kBottom, {0, 84}, {320, 84}), kGreen, "check", "COLLECT");
  kit::OnClick(*screen.CollectButton, screen, &OfflineMuscleUI::Collect);
  return screen;
}

}  // namespace

void AddOfferButtons(OfferPopup& offer, const kit::Popup& popup, std::string watchAdName) {
  // The button's lower edge is 86 - 50 = 36 units above that of the card and its upper edge 136,
  // which keeps it within the lowest 150 units.
  offer.WatchAdButton = BuildRewardedButton(popup.card, std::move(watchAdName), At(kBottom, {0, 86}, {380, 100}), "OK");
  offer.WatchAdButton->OnClick.Connect(offer, [&offer] { offer.GrabOffer(); });
  offer.NoThanksXButton = popup.close;
  // The name starts with that of the popup, as in PowerupOfferNoThanks, so the decline buttons of
  // different popups can be told apart. The button hangs below the card: its centre is 72 units
  // under the edge and its top 37.
  offer.NoThanksButton = kit::Button(popup.card, popup.dimmer.Object().name + "NoThanks",
                                     At(kBottom, {0, -72}, {290, 70}), kRed, "close", "NO THANKS");
  // The corner cross and the worded button do exactly the same thing.
  for (Button* decline : {&popup.close, offer.NoThanksButton.Get()}) {
    kit::PopsIn(*decline);
    kit::OnClick(*decline, offer, &OfferPopup::NoThanks);
  }
}

void BuildOffers(const Hud& hud) {
  UIManager& hub = hud.manager;
  // This needs the stack that BuildHud put into SellButtonsHolder, so the HUD has to be built
  // first.
  hub.MultipliedSellButton = BuildMultipliedSell(*hub.SellButtonsHolder);
  hub.objectSkipOffer = BuildObjectSkip(hud.popups);
  hub.offlineMuscleUI = BuildOfflineEarnings(hud.popups);
}

}  // namespace brawnik
