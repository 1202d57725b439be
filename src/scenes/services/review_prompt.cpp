/*
 * Builds the star rating card and a second dialog that answers the StoreReview service. The card's
 * root object, its star buttons and its closing timeline are handed to the RateScreen component,
 * which each star calls with its rating. The second dialog is shown by the service's launched
 * signal, and its OK button reports back through Dismiss.
 */
#include "scenes/services/review_prompt.h"

#include <fmt/format.h>

#include "platform/animation/timeline.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/app_settings.h"
#include "scenes/kit/message_dialog.h"
#include "screens/rating/close_rate.h"

namespace brawnik {
namespace {

using namespace palette;
using namespace ui;

constexpr int kStars = 5;

void BuildStars(RateScreen& screen, Image& card) {
  Image& well = kit::Box(card, "Stars", At(kBottom, {0, 150}, {560, 136}), kSand, 36);
  // Counts from 1 because i is also the rating passed to RateStar; star i ends up at stars[i - 1].
  // The offsets run from -212 to 212 round the middle star, so the 3 belongs to a row of five and
  // has to change with kStars.
  for (int i = 1; i <= kStars; ++i) {
    auto& star = Make<Button>(well, fmt::format("Star{}", i), At(kCenter, {(i - 3) * 106.f, 2}, {100, 100}));
    star.sprite = "star_empty";
    // The lit star lies over the empty one and starts at a fill of 0, so it is invisible until the
    // fill is raised.
    kit::Icon(star, "Light", Fill(), "star").fill = 0;
    kit::OnClick(star, screen, &RateScreen::RateStar, i);
    screen.stars.emplace_back(star);
  }
}

// The card stays for as long as the chosen stars take to light up.
Timeline& BuildClosing(const kit::Popup& popup) {
  // Nothing moves before 0.6 seconds; then the card shrinks and the dimmer fades together until
  // 0.9. InBack dips below 0 at first, so 1 - gone rises above 1 and the card swells a little
  // before it shrinks. CloseRateUI comes at the end, when both have reached 0.
  constexpr float kStart = 0.6f, kEnd = 0.9f;
  SceneObject& object = popup.dimmer.Object();
  auto& relay = object.Add<CloseRate>();
  return object.Add<Timeline>(kEnd)
      .Span(kStart, kEnd, Ease::InBack, [&card = popup.card.Object()](float gone) { card.SetLocalScale(1 - gone); })
      .Span(kStart, kEnd, Ease::InQuad, [&dimmer = popup.dimmer](float gone) { dimmer.opacity = 1 - gone; })
      .At(kEnd, [&relay] { relay.CloseRateUI(); });
}

void BuildStoreDialog(Canvas& canvas) {
  const auto dialog = kit::MakeMessageDialog(canvas, "StoreReview", "Thank you!", "trophy", kGreen);
  // The link is read once, while the dialog is built, so a later change of the setting does not
  // reach the text.
  const std::string& link = Service<AppSettings>().storeLink;
  dialog.message.text = link.empty() ? "On a phone, the store would now ask for your review. We are glad you like it!"
                                     : "We are glad you like it! You can leave a review at " + link;
  Service<StoreReview>().launched.Connect(canvas, [&dimmer = dialog.dimmer] { dimmer.Show(); });
  dialog.ok.clicked.Connect([] { Service<StoreReview>().Dismiss(); });
}

}  // namespace

void BuildReviewPrompt(SceneObject& root) {
  auto& screen = root.AddChild("RateScreen").Add<RateScreen>();
  Canvas& canvas = MakeCanvas(screen, "RateCanvas", sort_order::kSystemDialogs);

  const kit::Popup popup = kit::MakePopup(canvas, "RateUI", {620, 620}, "Having fun?", kPink);
  popup.close.Hide();
  kit::PopsIn(popup.card);
  kit::Rays(popup.card, At(kTop, {0, -180}, {270, 270}), kGold.WithAlpha(0.6f));
  kit::Icon(popup.card, "Icon", At(kTop, {0, -178}, {180, 180}), "muscle");
  kit::Caption(popup.card, "Question", Band(kBottom, 275, 60, 30), "How do you like Brawnik?", 40);
  BuildStars(screen, popup.card);
  kit::Caption(popup.card, "Hint", Band(kBottom, 48, 40, 30), "Tap a star to rate", 28, kSoftInk);

  screen.RateUI = popup.dimmer.Object();
  screen.animator = BuildClosing(popup);
  BuildStoreDialog(canvas);
}

}  // namespace brawnik
