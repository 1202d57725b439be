/*
 * Builds the two faces of a boost button, the square one of the HUD and the wide card. Both go
 * through MakePowerupButton, which adds the PowerupButton component, connects the press to Run and
 * makes the cost badges; each builder then points the component at its own icon and texts.
 */
#include "scenes/boosts/powerup_buttons.h"

#include "rivals/powerups/powerup_button.h"
#include "scenes/kit/widgets_panels.h"

namespace brawnik {
namespace {

using namespace palette;
using namespace ui;

// Adds the badges that tell what a press costs, on the top left corner.
PowerupButton& MakePowerupButton(Button& face, float badgeSize) {
  face.Hide();
  auto& button = face.Object().Add<PowerupButton>();
  button.button = face;
  button.background = face;
  kit::OnClick(face, button, &PowerupButton::Run);

  Image& withAd = kit::Box(face, "WithAd", At(kTopLeft, {6, -6}, Vec2{badgeSize}), kViolet);
  withAd.outline = {kInk, 3};
  kit::Icon(withAd, "Mark", Fill(badgeSize * 0.14f), "ad");
  // The spinner's disc is a child of the ad badge and covers its mark, so hiding the badge hides
  // both.
  Image& loading = kit::Box(withAd, "Loading", Fill(), kInk);
  kit::Spinner(loading, "Spinner", Fill(5));
  // The FREE badge is wider than the ad badge in the same corner: with a badgeSize of 42 it
  // measures about 67 x 29.
  Image& free = kit::Box(face, "Free", At(kTopLeft, {20, -4}, Vec2{1.6f, 0.7f} * badgeSize), kGreen);
  free.outline = {kInk, 3};
  kit::Label(free, "Text", Fill(3), "FREE", badgeSize * 0.48f);

  button.WithAd = withAd.Object();
  button.ADSLoading = loading.Object();
  button.Free = free.Object();
  return button;
}

}  // namespace

// A boost's name is often two words, which take two lines here rather than one too small to read.
PowerupButton& BuildSidePowerupButton(SceneObject& parent) {
  const float side = kit::kSideButtonSize.y;
  Button& face = kit::SideButton(parent, "PowerupButton", Sized(kit::kSideButtonSize), kBlue, "", "");
  PowerupButton& button = MakePowerupButton(face, 42);
  Image& icon = kit::IconOf(face);
  // In parts of the side, the icon spans 0.41 to 0.99 from the bottom and the name 0.02 to 0.45.
  // Two lines at a size of 0.2 need about 0.4, so they fit.
  icon.Place(At(kCenter, {0, side * 0.2f}, Vec2{side * 0.58f}));
  Text& name = kit::LabelOf(face);
  name.Place(Band(kBottom, side * 0.235f, side * 0.43f, side * 0.02f));
  name.format.wraps = true;
  name.format.size = side * 0.2f;
  button.PowerupVisual = icon.Object();
  button.PowerupName = name;
  return button;
}

PowerupButton& BuildWidePowerupButton(Parent parent, std::string name, const Placement& place) {
  Button& face = kit::Button(parent, std::move(name), place, kBlue, "");
  // The layout follows the height: at 150 the icon spans 30 to 144 from the left, and the texts
  // start at 157.5.
  const float height = face.Size().y;
  PowerupButton& button = MakePowerupButton(face, 58);
  button.PowerupVisual = Make(face, "Icon", At(kLeft, {height * 0.58f, 0}, Vec2{height * 0.76f})).Object();
  button.PowerupName = kit::Label(face, "Name", Inset(height * 1.05f, 10, 140, height * 0.58f), "", 38);
  button.PowerupName->format.align = Align::Start;
  button.PowerupContent = kit::Caption(face, "Description", Inset(height * 1.05f, height * 0.42f, 24, 14), "", 25);
  button.PowerupContent->format.align = Align::Start;
  button.TimerText = kit::Label(face, "Duration", At(kTopRight, {-80, -height * 0.245f}, {110, 40}), "", 28, kGold);
  return button;
}

}  // namespace brawnik
