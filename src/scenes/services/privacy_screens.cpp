/*
 * Builds the consent question and the view of the privacy settings, which both pass the player's
 * choice to TolvaneCore::SetConsent. The question is built once from the start-up answer and
 * destroys its canvas when answered. The view stays on its canvas as a component and builds its
 * card again whenever SettingsView signals a change. Both lay out a card without links first, then
 * make it taller by the height that the links need.
 */
#include "scenes/services/privacy_screens.h"

#include <fmt/format.h>

#include "platform/device/browser.h"
#include "platform/device/device_facts.h"
#include "platform/runtime/runtime.h"
#include "scenes/kit/widgets_panels.h"
#include "services/sdk/settings_view.h"
#include "services/sdk/tolvane_core.h"
#include "services/sdk/version.h"

namespace brawnik {
namespace {

using namespace palette;
using namespace ui;

constexpr std::size_t kMostLinks = 4;
constexpr float kLinkHeight = 60, kLinkSpacing = 18;
constexpr const char* kWhatIsCollected =
    "To make the game better, Brawnik can tell its publisher how you play and on what device. With your consent, "
    "ads are also chosen to suit you.";

// Leaves out a link without a label, one that the browser cannot open, and any after the fourth.
// The number comes from the children already in the stack, so a link that was left out makes no
// gap in the names. The handler keeps its own copy of the url, because the button outlives the
// argument.
void AddLink(Stack& links, const std::string& label, const std::string& url) {
  const std::size_t count = links.Object().Children().size();
  if (label.empty() || !Browser::CanOpen(url) || count == kMostLinks) return;
  kit::Button(links, fmt::format("Link{}", count + 1), Sized({440, kLinkHeight}), kBlue, "arrow_right", label)
      .clicked.Connect([url] { Service<Browser>().Open(url); });
}

// Counts one spacing for each link, the last included: three links give 3 * (60 + 18) = 234. No
// links give 0, and the card keeps its size.
float HeightOf(const Stack& links) { return links.Object().Children().size() * (kLinkHeight + kLinkSpacing); }

// Draws the SDK's settings view. Its card is built anew for each state, to fit what there is to show.
class PrivacyView : public Component {
  void OnCreate() override {
    Service<SettingsView>().changed.Connect(*this, [this] { Rebuild(); });
  }

  // Starts from nothing each time, so no part of the card has to be updated in place. Hiding the
  // old card first takes it off the screen without relying on when the destruction takes effect.
  // In the Closed state nothing is built afterwards, and that is how the view disappears.
  void Rebuild() {
    for (const auto& old : Object().Children()) old->Hide();
    Object().DestroyChildren();
    SettingsView& view = Service<SettingsView>();
    if (view.GetState() == SettingsView::State::Closed) return;

    const kit::Popup popup = kit::MakePopup(*this, "PrivacyView", {620, 700}, "Privacy", kTeal);
    // Only tells the view to close. The card itself is removed by the Rebuild that follows a
    // change signal.
    popup.close.clicked.Connect([&view] { view.Close(); });
    kit::Icon(popup.card, "Icon", At(kTop, {0, -120}, {104, 104}), "shield");
    kit::Caption(popup.card, "Explanation", Band(kTop, -265, 170, 40), kWhatIsCollected, 28);
    BuildChoice(popup.card);
    BuildFooter(popup.card);
    // The parts above are placed from the top and the footer from the bottom, so the added height
    // opens up between them, where the links go.
    popup.card.SetSize(popup.card.Size() + Vec2{0, BuildLinks(popup.card, view)});
    popup.dimmer.Show();
  }

  void BuildChoice(Image& card) {
    Image& well = kit::Box(card, "Choice", Band(kTop, -470, 190, 30), kSand, 30);
    kit::Caption(well, "Title", Band(kTop, -38, 44, 20), "Personalised ads", 32);
    // Any status other than "granted", an empty one included, shows Off as the chosen button.
    const bool granted = TolvaneCore::Instance->consentStatus == "granted";
    for (const bool grants : {false, true}) {
      const bool chosen = grants == granted;
      const Placement place = At(kBottom, {grants ? 125 : -125, 66}, {226, 76});
      kit::Button(well, grants ? "ConsentOn" : "ConsentOff", place, chosen ? kGreen : kGrey, chosen ? "check" : "",
                  grants ? "On" : "Off")
          .clicked.Connect([this, grants] {
            // Rebuild reads consentStatus again to place the tick, so it has to come after
            // SetConsent.
            TolvaneCore::Instance->SetConsent(grants);
            Rebuild();
          });
    }
  }

  // Gives the height that they take.
  static float BuildLinks(Image& card, const SettingsView& view) {
    // While loading, the spinner takes the room of a single link, 60 + 18 = 78.
    if (view.GetState() == SettingsView::State::Loading) {
      kit::Spinner(card, "PrivacyLoading", At(kBottom, {0, 150}, Vec2{kLinkHeight})).color = kSoftInk;
      return kLinkHeight + kLinkSpacing;
    }
    auto& links = Make<Stack>(card, "Links", Inset(0, 585, 0, 105), Axis::Vertical, kLinkSpacing);
    for (const SocialButtonData& link : view.Links()) AddLink(links, link.name, link.url);
    return HeightOf(links);
  }

  static void BuildFooter(Image& card) {
    const std::string& userId = TolvaneCore::Instance->userId;
    kit::Caption(card, "UserId", Band(kBottom, 84, 34, 30), userId.empty() ? "Playing offline" : "Player ID " + userId,
                 24, kSoftInk);
    kit::Caption(card, "Version", Band(kBottom, 48, 34, 30),
                 fmt::format("Brawnik {}  ·  SDK {}", DeviceFacts::AppVersion(), TolvaneVersion::SDK_VERSION), 24,
                 kSoftInk);
  }
};

}  // namespace

// The close button is hidden, so Accept and Decline are the ways out. The answer is read only
// during the build, and the link handlers keep copies of their urls.
void ShowConsentScreen(SceneObject& root, const OpenResponse& answer) {
  Canvas& canvas = MakeCanvas(root, "ConsentCanvas", sort_order::kSystemDialogs);
  const kit::Popup popup = kit::MakePopup(canvas, "ConsentScreen", {620, 620}, "Your privacy", kTeal);
  popup.close.Hide();
  kit::PopsIn(popup.card);
  kit::Icon(popup.card, "Icon", At(kTop, {0, -125}, {112, 112}), "shield");
  kit::Caption(popup.card, "ConsentText", Band(kTop, -325, 260, 40),
               answer.gdpr_body_text.empty() ? kWhatIsCollected : answer.gdpr_body_text, 30);

  // The insets of 465 and 155 add up to the card's 620, so the stack has no height until the card
  // grows. Two links then give it 2 * 78 = 156. A change to the card's height or to these insets
  // has to keep that sum.
  auto& links = Make<Stack>(popup.card, "Links", Inset(0, 465, 0, 155), Axis::Vertical, kLinkSpacing);
  for (const auto& option : answer.gdpr_options) AddLink(links, option.label, option.url);

  for (const bool grants : {false, true}) {
    const Placement place = At(kBottom, {grants ? 145 : -145, 82}, {266, 88});
    kit::Button(popup.card, grants ? "ConsentAccept" : "ConsentDecline", place, grants ? kGreen : kOrange,
                grants ? "check" : "close", grants ? "Accept" : "Decline")
        .clicked.Connect([&canvas, grants] {
          // The choice is passed on before the canvas goes. The button lies inside that canvas, so
          // the captured reference holds for as long as it can be clicked.
          TolvaneCore::Instance->SetConsent(grants);
          canvas.Object().Destroy();
        });
  }
  popup.card.SetSize(popup.card.Size() + Vec2{0, HeightOf(links)});
  popup.dimmer.Show();
}

void BuildPrivacyView(SceneObject& root) {
  MakeCanvas(root, "PrivacyCanvas", sort_order::kSystemDialogs).Object().Add<PrivacyView>();
}

}  // namespace brawnik
