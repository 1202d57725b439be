/*
 * Builds what opens over paint mode: the colour picker, the page of skins, the share panel, the
 * reminder to save and two short messages. The builders follow one pattern: make the popup, fill
 * its card, connect the buttons, and hand the outer object to whoever opens and closes it. The
 * skins page and the share panel carry their own component on the popup's dimmer, while the
 * picker, the reminder and the messages are run by the PaintManager. Saving goes through
 * BuildSaveButton wherever it is offered, so it behaves the same in the reminder and beside the
 * canvas.
 */
#include "scenes/paint/paint_panels.h"

#include "platform/render/image_file.h"
#include "platform/scene/mesh_view.h"
#include "platform/ui/color_picker.h"
#include "rivals/offers/rewarded_button.h"
#include "scenes/kit/widgets_panels.h"
#include "scenes/services/ads.h"
#include "screens/paint/paint_manager.h"
#include "screens/paint/saved_skins_page.h"
#include "screens/paint/share_your_work.h"
#include "screens/paint/skin_ui_item.h"

namespace brawnik {
namespace {

using namespace palette;
using namespace ui;

constexpr Vec2 kSkinCardSize{192, 290};

SkinUIItem& AddSkinCard(Parent page, int slot) {
  // Three cards to a row, counted from slot 0. Slot 4 gives x = (1 - 1) * 210 = 0 and y = -222 - 1
  // * 314 = -536. The division must stay a whole-number one, done before the multiplication, or
  // cards of one row would step downwards.
  const Vec2 place{(slot % 3 - 1) * 210, -222 - slot / 3 * 314};
  Button& card = kit::Button(page, fmt::format("Skin {}", slot + 1), At(kTop, place, kSkinCardSize), kBlue, "");
  card.cornerRadius = 28;
  card.bottomTint = kWhite;
  // The gloss would lie over the skin's picture. The result of Find is used unchecked, so the
  // button must have a child of this name.
  card.Object().Find("Gloss")->Hide();
  SkinUIItem& item = card.Object().Add<SkinUIItem>();
  item.BackgroundImage = card;
  item.SellectedColor = Mix(kGreen, kWhite, 0.35f);
  item.UnSellectedColor = Mix(kBlue, kWhite, 0.65f);
  item.Picture = kit::Icon(card, "Picture", Fill(4));
  item.SellectedIcon = kit::Icon(card, "Worn", At(kTopLeft, {32, -32}, {48, 48}), "check").Object();
  // Built after the picture, so that it lies above it, and with a click of its own, so that
  // removing a skin is a separate act from selecting it.
  Button& remove = kit::Button(card, "RemoveSkin", At(kTopRight, {-24, -22}, {56, 56}), kRed, "bin");
  item.RemoveButton = remove.Object();
  kit::OnClick(card, item, &SkinUIItem::SellectSkin);
  kit::OnClick(remove, item, &SkinUIItem::RemoveSkin);
  return item;
}

// A sign that stands before the feet.
SceneObject& BuildLogo(SceneObject& parent) {
  constexpr const char* kAsset = "character/logo.svg";
  const TextureRef picture = DeferSvgAsset(kAsset, 640);
  // A small drawing made at once just to learn the picture's proportions, since the sharp one is
  // deferred. The sign is always 6 units wide: a sketch of 160 by 80 gives 6 by 3.
  const Texture sketch = LoadSvgAsset(kAsset, 160);
  const Vec2 size = Vec2(sketch.Width(), sketch.Height()) * (6.f / sketch.Width());
  Mesh sign{.indices = {0, 1, 2, 0, 2, 3}};
  // The corners run top left, bottom left, bottom right, top right, the order that the two
  // triangles in indices rely on. The picture's v grows downwards while y grows upwards, hence the
  // minus: v = 0 gives the top edge at y = 0.35.
  for (const Vec2& uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
    sign.vertices.push_back({.position = {(uv.x - 0.5f) * size.x, 0.35f - uv.y * size.y, 1.2f}, .uv = uv});
  }
  SceneObject& logo = parent.AddChild("Logo");
  logo.Add<MeshView>(Share(std::move(sign)),
                     Material{.texture = picture, .blend = Material::Blend::Alpha, .unlit = true});
  return logo;
}

SceneObject& AddMessage(Parent canvas, std::string name, Color color, std::string icon, std::string text) {
  Image& badge = kit::Panel(canvas, std::move(name), At(kCenter, {0, 60}, {560, 120}), color);
  // A message must not catch touches meant for what lies under it.
  badge.solid = false;
  kit::Icon(badge, "Icon", At(kLeft, {72, 0}, {84, 84}), std::move(icon));
  kit::Label(badge, "Text", Inset(124, 0, 28, 0), std::move(text), 54);
  badge.Hide();
  return badge.Object();
}

}  // namespace

void BuildColorPicker(Parent canvas, PaintManager& manager) {
  const kit::Popup popup = kit::MakePopup(canvas, "PickerPanel", {580, 720}, "ANY COLOR", kPink);
  kit::PopsIn(popup.card);
  ColorPicker& picker = Make<ColorPicker>(popup.card, "Picker", Inset(48, 86, 48, 168));
  // The colour goes to the manager on each change, not on closing. OK and the close button can
  // therefore do the same thing, and neither of them takes the choice back.
  picker.changed.Connect(manager, [&manager](Color color) { manager.OnColorChange(color); });
  Button& done = kit::Button(popup.card, "PickerDone", At(kBottom, {0, 86}, {280, 96}), kGreen, "check", "OK");
  for (Button* button : {&done, &popup.close}) kit::OnClick(*button, manager, &PaintManager::CloseColorPicker);
  manager.ColorPicker = picker;
  manager.ColorPickerPanel = popup.dimmer.Object();
}

SavedSkinsPage& BuildSkinsPage(Parent canvas) {
  const kit::Popup popup = kit::MakePopup(canvas, "SkinsPage", {660, 860}, "SKINS", kTeal);
  kit::PopsIn(popup.card);
  SavedSkinsPage& page = popup.dimmer.Object().Add<SavedSkinsPage>();
  // Two rows of cards end 536 + 145 = 681 units down the card, and the page buttons begin at 860 -
  // 132 = 728. More than six skins a page would run into them.
  for (int i = 0; i < SavedSkinsPage::kSkinsAPage; ++i) page.skinUIItems.push_back(AddSkinCard(popup.card, i));

  page.PreviousPageButton =
      kit::Button(popup.card, "PreviousPage", At(kBottom, {-110, 86}, {170, 92}), kBlue, "arrow_right");
  // Turns the right arrow by half a circle to point left, so one picture serves both buttons. The
  // icon alone is turned, not the button.
  kit::IconOf(*page.PreviousPageButton).Object().SetLocalAngles({0, 0, 180});
  page.NextPageButton = kit::Button(popup.card, "NextPage", At(kBottom, {110, 86}, {170, 92}), kBlue, "arrow_right");
  kit::OnClick(*page.PreviousPageButton, page, &SavedSkinsPage::PreviousPage);
  kit::OnClick(*page.NextPageButton, page, &SavedSkinsPage::NextPage);
  kit::OnClick(popup.close, page, &SavedSkinsPage::OpenClosePage);
  return page;
}

ShareYourWork& BuildSharePanel(Parent canvas) {
  const kit::Popup popup = kit::MakePopup(canvas, "SharePanel", {640, 820}, "SHOW IT OFF!", kOrange);
  kit::PopsIn(popup.card);
  ShareYourWork& share = popup.dimmer.Object().Add<ShareYourWork>();
  Image& frame = kit::Box(popup.card, "Frame", At(kTop, {0, -360}, {568, 568}), kWhite, 12);
  frame.outline = {kInk, kit::kOutlineWidth};
  share.Preview = kit::Icon(frame, "Preview", Fill(14));
  share.ShareButton =
      kit::Button(popup.card, "SharePicture", At(kBottom, {0, 92}, {340, 104}), kGreen, "share", "SHARE");
  // The function itself is handed over, not a finished sign, so ShareYourWork chooses the parent
  // and the moment.
  share.Logo = BuildLogo;
  share.PreviewDirection = {0, -0.08f, -1};
  share.padding = 0.04f;
  kit::OnClick(*share.ShareButton, share, &ShareYourWork::Share);
  kit::OnClick(popup.close, share, &ShareYourWork::OpenCloseShare);
  return share;
}

void BuildSaveButton(Parent parent, std::string name, const Placement& place, PaintManager& manager) {
  BuildRewardedButton(parent, std::move(name), place, "SAVE").OnClick.Connect(manager, [&manager] {
    manager.SavePaint();
  });
}

// Offers three ways on: save, leave without saving through SwitchToIdle, or close the popup and go
// on through KeepPainting. The manager also gets the leave button itself, apart from the panel.
void BuildSaveReminder(Parent canvas, PaintManager& manager) {
  const kit::Popup popup = kit::MakePopup(canvas, "DontForgetToSave", {580, 620}, "WAIT!", kPink);
  kit::PopsIn(popup.card);
  kit::Icon(popup.card, "Icon", At(kTop, {0, -150}, {140, 140}), "save");
  kit::Caption(popup.card, "Text", Band(kTop, -284, 110, 40), "Don't forget to save your painting!", 40);
  BuildSaveButton(popup.card, "SaveAndClose", At(kBottom, {0, 196}, {340, 108}), manager);
  Button& leave = kit::Button(popup.card, "NoThanks", At(kBottom, {0, 76}, {300, 72}), kRed, "bin", "No, thanks");
  kit::OnClick(leave, manager, &PaintManager::SwitchToIdle);
  kit::OnClick(popup.close, manager, &PaintManager::KeepPainting);
  manager.DontForgetToSave = popup.dimmer.Object();
  manager.NothanksButton = leave.Object();
}

void BuildSaveMessages(Parent canvas, PaintManager& manager) {
  // Both messages take the same spot on the canvas, so showing one calls for the other to be
  // hidden.
  manager.SkinSavedMessage = AddMessage(canvas, "SkinSaved", kGreen, "check", "Skin saved!");
  manager.SkinNotSavedMessage = AddMessage(canvas, "SkinNotSaved", kRed, "close", "Could not save the file");
}

}  // namespace brawnik
