/*
 * Builds the panel where the player picks a name and a gender. The widgets hold no choice
 * themselves: clicks and the submitted name go to the CharacterCreator on the panel, which the
 * UIManager gets to know here. Submitting the name field and pressing the accept button both lead
 * to Accept.
 */
#include "scenes/pages/creator_screen.h"

#include "scenes/kit/widgets_controls.h"
#include "screens/creator/character_creator.h"
#include "screens/hub/ui_manager.h"

namespace brawnik {
namespace {

using namespace palette;
using namespace ui;

constexpr int kBoy = 0, kGirl = 1;

// Choosing a gender takes the check mark to its button.
Button& BuildGenderButton(CharacterCreator& creator, Image& check, int gender) {
  const bool boy = gender == kBoy;
  Button& button = kit::SideButton(creator, boy ? "Boy" : "Girl", At(kBottom, {boy ? -100 : 100, 254}, {152, 152}),
                                   boy ? kBlue : kPink, boy ? "boy" : "girl", boy ? "BOY" : "GIRL");
  kit::OnClick(button, creator, &CharacterCreator::ChangeGender, gender);
  // The mark moves on the click itself, separately from ChangeGender. Its placement is relative to
  // its parent, so a new parent is enough to bring it to the other button's corner.
  button.clicked.Connect(check, [&check, &button] { check.Object().SetParent(button.Object()); });
  return button;
}

void BuildGenderButtons(CharacterCreator& creator) {
  // Made before the buttons, because their click handlers refer to it.
  Image& check = kit::Box(creator, "Chosen", At(kTopRight, {-6, -6}, {54, 54}), kGreen);
  check.outline = {kInk, kit::kOutlineWidth};
  kit::Icon(check, "Check", Fill(8), "check");
  creator.BoyButton = BuildGenderButton(creator, check, kBoy);
  creator.GirlButton = BuildGenderButton(creator, check, kGirl);
  // The boy's button starts with the mark, without a click and so without a call to ChangeGender.
  check.Object().SetParent(creator.BoyButton->Object());
}

}  // namespace

void BuildCreator(SceneObject& root, UIManager& manager) {
  Widget& panel = Make(MakeCanvas(root, "CreatorCanvas", sort_order::kModes), "CharacterCreator");
  panel.Hide();
  auto& creator = panel.Object().Add<CharacterCreator>();
  manager.CharacterCreator = creator;

  kit::Label(panel, "Title", Band(kTop, -92, 90, 30), "WHO'S LIFTING?", 68, kGold);
  creator.UsernameField = kit::TextField(panel, "Name", At(kTop, {0, -204}, {480, 88}), "Type your name");
  creator.UsernameField->submitted.Connect(creator, [&creator] { creator.Accept(); });
  BuildGenderButtons(creator);
  kit::OnClick(kit::Button(panel, "Accept", At(kBottom, {0, 92}, {400, 100}), kGreen, "dumbbell", "LET'S LIFT!"),
               creator, &CharacterCreator::Accept);
}

}  // namespace brawnik
