/*
 * Builds everything the player sees of the boosts and connects it to their managers. BuildBoosts
 * first gives the UIManager its templates and popups, then loads the boost content and hands the
 * catalogue to a PowerupManager and the popups to a MiniPopupManager. When a boost is activated,
 * the manager's event leads to Announce, which shows a short-lived sign. The HUD must exist
 * already, since everything visible hangs on its canvases or its manager.
 */
#include "scenes/boosts/boosts.h"

#include "platform/animation/tween.h"
#include "rivals/offers/rewarded_button.h"
#include "rivals/powerups/active_powerup_identicator.h"
#include "rivals/powerups/powerup_manager.h"
#include "rivals/powerups/powerup_offer.h"
#include "scenes/boosts/boost_content.h"
#include "scenes/boosts/offers.h"
#include "scenes/boosts/powerup_buttons.h"
#include "scenes/hud/declutter.h"
#include "scenes/hud/hud.h"
#include "scenes/services/ads.h"
#include "screens/hub/ui_manager.h"
#include "screens/mini_popups/mini_popup_manager.h"
#include "screens/mini_popups/mini_popup_ui.h"

namespace brawnik {
namespace {

using namespace palette;
using namespace ui;

ActivePowerupIdenticator& BuildIndicator(SceneObject& parent, Declutter& declutter) {
  Image& disc = kit::Box(parent, "ActivePowerup", Sized({78, 78}), kInk);
  disc.Hide();
  kit::PopsIn(disc);
  // As a Fixed claim it stays visible, and markers that drift under it fade instead.
  declutter.Add(disc, Declutter::Rank::Fixed);
  auto& indicator = disc.Object().Add<ActivePowerupIdenticator>();
  // The ring starts 3 units inside the disc and the face, drawn over it, 11 units inside, so a
  // band of 8 units is left to show the time.
  indicator.ring = kit::Box(disc, "Ring", Fill(3), kWhite);
  indicator.ring->fillFrom = Image::FillFrom::Clockwise;
  kit::Box(disc, "Face", Fill(11), kCream);
  indicator.visualPoint = Make(disc, "Icon", Fill(13)).Object();
  indicator.Time = kit::Label(disc, "SecondsLeft", At(kBottom, {0, 0}, {64, 34}), "", 28);
  return indicator;
}

PowerupOffer& BuildPowerupOffer(Parent canvas) {
  const kit::Popup popup = kit::MakePopup(canvas, "PowerupOffer", {580, 690}, "");
  // The offer sits on the dimmer, the popup's outermost object, so it governs the card and the
  // darkened background together.
  auto& offer = popup.dimmer.Object().Add<PowerupOffer>();
  offer.Background = popup.card;
  offer.Header = popup.header;
  offer.PowerupName = popup.title;

  Image& well = kit::Box(popup.card, "Well", Inset(22, 72, 22, 160), kCream, 28);
  // The rays reach 260 units from a centre 170 below the top of the well, so unclipped they would
  // stick out 90 units above it.
  well.clips = true;
  kit::Rays(well, At(kTop, {0, -170}, {520, 520}), kGold.WithAlpha(0.4f));
  Image& glow = kit::Box(well, "Glow", At(kTop, {0, -170}, {250, 250}), kWhite);
  glow.outline = {kWhite, 16, 22};
  offer.OutlineGlow = glow;
  offer.VisualHolder = Make(glow, "VisualHolder", Fill(28)).Object();
  offer.Timer = kit::Pill(well, "OfferDuration", At(kTop, {10, -306}, {200, 54}), "clock");
  offer.Description = kit::Caption(well, "OfferDescription", Band(kBottom, 62, 96, 30), "", 33);
  AddOfferButtons(offer, popup, "AcceptBoost");
  return offer;
}

// Its object lies on the top of the head, and the card floats above that.
MiniPopupUI& BuildMiniPopup(const Hud& hud) {
  Widget& panel = Make(hud.idle, "MiniPopup", Sized({0, 0}));
  panel.Hide();
  auto& view = panel.Object().Add<MiniPopupUI>();
  // The tail is a 40 unit square turned on its corner, which reaches about 28 units from its
  // centre at 34. Its tip is thus some 6 units above the head, and the card, whose lower edge is
  // at 109 - 70 = 39, is made later and covers the upper half.
  Image& tail = kit::Panel(panel, "Tail", At(kCenter, {0, 34}, {40, 40}));
  tail.cornerRadius = 6;
  tail.shadow.offset = {};
  tail.Object().SetLocalAngles({0, 0, 45});
  Image& card = kit::Panel(panel, "Card", At(kCenter, {0, 109}, {340, 140}));
  hud.declutter.Add(card, Declutter::Rank::Fixed);
  view.backgroundImages = {tail, card};

  Image& dial = kit::Box(card, "Dial", At(kLeft, {68, 0}, {116, 116}), kInk);
  view.PopupCloseTimerFill = kit::Box(dial, "TimeLeft", Fill(3), kGold);
  view.PopupCloseTimerFill->fillFrom = Image::FillFrom::Clockwise;
  kit::Box(dial, "Face", Fill(11), kCream);
  view.PopupIconHolder = Make(dial, "IconHolder", Fill(18)).Object();
  view.PopupName = kit::Label(card, "MiniPopupName", At(kTopRight, {-106, -25}, {192, 36}), "", 28);
  view.PopupTime = kit::Label(card, "MiniPopupTime", At(kTopRight, {-106, -54}, {192, 26}), "", 21, kCream);
  view.RewardedButton = BuildRewardedButton(card, "TakeMiniPopup", At(kBottomRight, {-106, 42}, {180, 52}), "FREE");
  // The button only reports that the ad was earned or the press accepted; the view decides what is
  // granted.
  view.RewardedButton->OnClick.Connect(view, [&view] { view.OnGrab(); });
  return view;
}

// Every boost announces itself, which is all there is to see of one that only raises an upgrade.
void Announce(SceneObject& holder, const PowerupClass& entry) {
  Widget& sign = Make(holder, "BoostSign", At(kCenter, {0, 40}, {200, 200}));
  kit::Rays(sign, Fill(-130), entry.PowerupColor);
  entry.VisualIcon.Make(sign.Object());
  kit::Label(sign, "Name", At(kBottom, {0, -36}, {520, 70}), entry.powerupName, 56);
  SceneObject& object = sign.Object();
  // The sign takes 0.35 s to pop in, stays until 1.2 s, shrinks for 0.3 s and then destroys
  // itself, so nobody else has to keep track of it.
  tween::PopIn(object, Vec3{1}, 0.35f);
  tween::ScaleTo(object, Vec3{0}, 0.3f).Eased(Ease::InBack).Delayed(1.2f).Then([&object] { object.Destroy(); });
}

}  // namespace

void BuildBoosts(SceneObject& root, const Hud& hud) {
  UIManager& hub = hud.manager;
  // The template is called long after this function returns, so it captures the Declutter
  // component itself and not the Hud, which is a local of the scene builder.
  hub.ActivePowerupIdenticatorRef = [&declutter = hud.declutter](SceneObject& parent) -> ActivePowerupIdenticator& {
    return BuildIndicator(parent, declutter);
  };
  hub.PowerupButtonPrefab = BuildSidePowerupButton;
  hub.powerupOffer = BuildPowerupOffer(hud.popups);
  hub.MiniPopupUI = BuildMiniPopup(hud);

  SceneObject& object = root.AddChild("Boosts");
  // The hidden originals hang under the same object as the PowerupManager, so they last as long as
  // the catalogue that points to them.
  BoostContent content = LoadBoostContent(object);
  auto& boosts = object.Add<PowerupManager>();
  boosts.Powerups = std::move(content.catalogue);
  // EffectsHolder is looked up at each activation, not when the event is connected.
  boosts.OnActivated.Connect(hub, [&hub](const PowerupClass& entry) { Announce(*hub.EffectsHolder, entry); });

  auto& miniPopups = root.AddChild("MiniPopups").Add<MiniPopupManager>();
  miniPopups.MiniPopups = std::move(content.miniPopups);
  miniPopups.FeverPopup = std::move(content.feverPopup);
}

}  // namespace brawnik
