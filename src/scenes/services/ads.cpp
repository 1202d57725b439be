/*
 * Builds what the player sees of advertising: the banner strip, the signs of an ad break and,
 * while placeholder ads are in use, cards that stand in for real ones. BuildAds makes the
 * SDKManager with its canvases and fills in its fields. ConnectAdBreakToHud is called after that,
 * once the HUD has its buttons, to tie the two together. BuildRewardedButton stands apart and
 * serves any screen that offers a reward for an ad.
 */
#include "scenes/services/ads.h"

#include "rivals/offers/rewarded_button.h"
#include "scenes/hud/declutter.h"
#include "scenes/hud/hud.h"
#include "scenes/kit/widgets_panels.h"
#include "screens/ads/banner_canvas.h"
#include "screens/ads/placeholder_ad_view.h"
#include "screens/hub/ui_manager.h"
#include "services/ads/bk_advertisement_manager.h"
#include "services/game/sdk_manager.h"

namespace brawnik {
namespace {

using namespace palette;
using namespace ui;

constexpr Color kAdNight = Color::Hex(0x35246E);

// Needs view.ads to be set, because the skip button is wired to it.
void BuildRewardedCard(Parent canvas, PlaceholderAdView& view) {
  Image& card = kit::Box(canvas, "RewardedAd", Fill(), Color::Hex(0x6A3FD0), 0);
  card.bottomTint = Color::Hex(0x6A6A99);
  // Covers the whole canvas and catches the taps meant for what lies beneath.
  card.solid = true;
  card.Hide();
  kit::Icon(card, "Mark", At(kCenter, {0, 330}, {170, 170}), "ad");
  kit::Label(card, "Title", Band(kCenter, 185, 80, 40), "AD PLACEHOLDER", 62);
  kit::Caption(card, "Note", Band(kCenter, 110, 50, 40), "A rewarded video would play here", 32, kWhite);

  Image& dial = kit::Box(card, "Dial", At(kCenter, {0, -100}, {250, 250}), kInk);
  // Later boxes are drawn over earlier ones: the face covers the middle of the ring and leaves a
  // band 32 - 8 = 24 wide. The ring fills clockwise, so that band can show the countdown.
  Image& ring = kit::Box(dial, "Ring", Fill(8), kGold);
  ring.fillFrom = Image::FillFrom::Clockwise;
  kit::Box(dial, "Face", Fill(32), kInk);
  kit::Caption(card, "Hint", Band(kCenter, -310, 90, 110), "Your reward comes when the countdown ends", 30,
               kWhite.WithAlpha(0.75f));

  Button& skip = kit::Button(card, "SkipAd", At(kTopRight, {-122, -70}, {190, 76}), kRed, "close", "SKIP");
  kit::OnClick(skip, *view.ads, &PlaceholderAds::CloseRewarded);
  view.rewardedCard = card;
  view.countdownRing = ring;
  // Made after the face, or the face would cover the number.
  view.countdownText = kit::Label(dial, "AdCountdown", Fill(40), "", 124);
}

// A small card that starts hidden, used both for the message of an ad break and for the
// placeholder interstitial.
Image& BuildNotice(Parent parent, std::string name, Vec2 offset, std::string title, std::string note) {
  Image& card = kit::Panel(parent, std::move(name), At(kCenter, offset, {520, 130}), kAdNight);
  // Does not catch taps, so what lies beneath can still be used while the notice is up.
  card.solid = false;
  card.Hide();
  kit::Icon(card, "Mark", At(kLeft, {72, 0}, {92, 92}), "ad");
  kit::Label(card, "Title", Inset(130, 14, 20, 60), std::move(title), 40);
  kit::Caption(card, "Note", Inset(130, 70, 20, 18), std::move(note), 24, kWhite);
  return card;
}

Image& BuildPlaceholderBanner(Parent strip) {
  // Inset by 8 on each side, so it takes its size from the strip.
  Image& banner = kit::Box(strip, "BannerAd", Inset(8, 8, 8, 8), kAdNight, 16);
  banner.solid = true;
  kit::Icon(banner, "Mark", At(kCenter, {-190, 0}, {52, 52}), "ad");
  kit::Caption(banner, "Note", At(kCenter, {34, 0}, {380, 44}), "BANNER AD PLACEHOLDER", 27, kWhite.WithAlpha(0.8f));
  return banner;
}

Widget& BuildBannerStrip(SDKManager& manager) {
  Canvas& canvas = MakeCanvas(manager, "BannerCanvas", sort_order::kBanner);
  // Starts with no height, so it takes up no room. BannerCanvas gets it as its area, and BuildAds
  // puts the placeholder banner inside it.
  Image& strip = kit::Box(canvas, "BannerArea", Band(kBottom, 0, 0), kInk, 0);
  canvas.Object().Add<BannerCanvas>().whiteArea = strip;
  manager.BannerCanvas = canvas.Object();
  return strip;
}

// Serves as a factory: the manager keeps this function and can call it with a button to mark. It
// returns the marker that holds the disc, so removing that object removes the whole sign.
SceneObject& BuildAdBreakMarker(SceneObject& button) {
  Widget& marker = Make(button, "AdBreakMarker");
  Image& disc = kit::Box(marker, "Disc", At(kTopLeft, {16, -8}, {44, 44}), kViolet);
  disc.outline = {kInk, kit::kOutlineWidth};
  kit::Icon(disc, "Mark", Fill(7), "ad");
  kit::PopsIn(disc);
  return marker.Object();
}

void BuildAdBreakSigns(SDKManager& manager) {
  Canvas& canvas = MakeCanvas(manager, "AdBreakCanvas", sort_order::kHud);
  Image& counter = kit::Box(canvas, "AdBreakCounter", At(kTopLeft, {96, -140}, {160, 62}), kInk.WithAlpha(0.72f), 20);
  counter.Hide();
  kit::Label(counter, "Title", Band(kTop, -19, 30, 8), "AD BREAK", 22);
  manager.AdTimerSlider = kit::ProgressBar(counter, "AdTimer", Band(kBottom, 16, 18, 12), kViolet);
  // ConnectAdBreakToHud reads this field, so it has to be filled here first.
  manager.AdBreakCounter = counter.Object();
  manager.AdBreakIndicator = BuildAdBreakMarker;
}

}  // namespace

// The canvases lie under the manager, so that they outlive the scene with it.
SDKManager& BuildAds(SceneObject& root) {
  // Null when the placeholder is not the one in use; the rest of the function depends on it.
  PlaceholderAds* const placeholder = PlaceholderAds::UseUnlessReplaced();
  BKAdvertisementManager::Instance();  // reads the ad units now, so that a damaged file stops the build of the scene
  auto& manager = root.AddChild("AdManager").Add<SDKManager>();
  Widget& strip = BuildBannerStrip(manager);
  BuildAdBreakSigns(manager);
  Canvas& canvas = MakeCanvas(manager, "AdCanvas", sort_order::kAds);
  manager.AdBreakMessage =
      BuildNotice(canvas, "AdBreakMessage", {0, -20}, "AD BREAK", "Time to catch your breath").Object();
  // The strip, the counter and the message are needed with any kind of ads. The cards from here on
  // only make sense for the placeholder.
  if (!placeholder) return manager;

  auto& view = canvas.Object().Add<PlaceholderAdView>();
  // Has to come before BuildRewardedCard, which dereferences it.
  view.ads = placeholder;
  view.banner = BuildPlaceholderBanner(strip);
  view.interstitialCard =
      BuildNotice(canvas, "InterstitialAd", {0, -20}, "AD PLACEHOLDER", "An interstitial would play here");
  BuildRewardedCard(canvas, view);
  return manager;
}

// Both sides must be built: the manager's counter and the hub's sell, shop and upgrade buttons are
// all dereferenced here.
void ConnectAdBreakToHud(SDKManager& manager, const Hud& hud) {
  const UIManager& hub = hud.manager;
  hud.declutter.Add(*manager.AdBreakCounter->Get<Widget>(), Declutter::Rank::Fixed);
  manager.AdBreakButtons = {hub.SellButtonUI, hub.ShopOpenCloseButton->Get<Button>(),
                            hub.UpgradesOpenButton->Get<Button>()};
}

// Puts a RewardedButton component on an ordinary ad button. The press goes to the component's
// Click, and callers connect their reward to the component's OnClick, which is why the component
// is returned and not the button.
RewardedButton& BuildRewardedButton(Parent parent, std::string name, const Placement& place, std::string label) {
  Button& button = kit::AdButton(parent, std::move(name), place, std::move(label));
  auto& rewarded = button.Object().Add<RewardedButton>();
  rewarded.button = button;
  // Lies on the icon and reaches 1 beyond it on each side, so no rim of the icon shows around the
  // spinner.
  Image& loading = kit::Box(kit::IconOf(button), "Loading", Fill(-1), kInk);
  kit::Spinner(loading, "Spinner", Fill(7));
  rewarded.LoadingIcon = loading.Object();
  kit::OnClick(button, rewarded, &RewardedButton::Click);
  return rewarded;
}

}  // namespace brawnik
