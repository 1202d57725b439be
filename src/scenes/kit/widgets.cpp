/*
 * Builds the kit's labels, boxes, panels and buttons out of a few shared pieces. Panels and
 * buttons get their outline, lip and colour from MakeChunky, and the button kinds start from
 * BareButton and add an icon and a label as named children. LabelOf and IconOf later find those
 * children by name. Most proportions come from the widget's size at the moment it is made, so a
 * later resize does not adjust them.
 */
#include "scenes/kit/widgets.h"

#include <algorithm>

namespace brawnik::kit {
namespace {

using namespace palette;
using namespace ui;

// Shade that is more saturated looks rich; shade that is merely darker looks dirty.
Color Deepened(Color color, float share) {
  // Squaring leaves a full channel alone and lowers the weaker ones: 1, 0.5 and 0.2 become 1, 0.25
  // and 0.04, which widens the gap between them. `share` says how far to go, so at 0.6 a channel
  // of 0.5 ends at 0.35.
  return Mix(color, Color{color.r * color.r, color.g * color.g, color.b * color.b}, share);
}

// The body that panels and buttons share.
void MakeChunky(Image& image, Color color, float radius, float lip) {
  image.cornerRadius = radius;
  image.outline = {kInk, kOutlineWidth};
  image.shadow.offset = {0, -lip};
  // Makes the image stop the pointer, which a plain Box lets through.
  image.solid = true;
  Recolor(image, color);
}

ui::Button& BareButton(Parent parent, std::string name, const Placement& place, Color color, float roundness = 0.3f) {
  auto& button = Make<ui::Button>(parent, std::move(name), place);
  // The shorter side sets the scale. A button of 320 by 110 gets a radius of 33 at the default
  // roundness, and a lip of 10, where 11 is cut to the limit.
  const float side = std::min(button.Size().x, button.Size().y);
  const float radius = side * roundness;
  MakeChunky(button, color, radius, std::clamp(side * 0.1f, 5.f, 10.f));
  button.bottomTint = Mix(kWhite, color, 0.25f);

  // The rounder the corners, the further the gloss must draw in to stay inside them. At a side of
  // 110 and a radius of 33 the first term wins with 6.6; a disc of 76 with a radius of 38 takes
  // 11.4 from the second.
  const float margin = std::max(side * 0.06f, radius * radius / side * 0.6f);
  Image& gloss =
      Box(button, "Gloss", Band(kTop, -side * 0.26f, side * 0.42f, margin), kWhite.WithAlpha(0.36f), radius * 0.8f);
  gloss.bottomTint.a = 0.1f;
  return button;
}

// Finds a child by the name its builder gave it, so "Label" and "Icon" must stay the same here and
// in the functions that make buttons.
template <class T>
T& PartOf(const ui::Button& button, std::string_view name) {
  const SceneObject* const part = button.Object().Find(name);
  if (!part) throw std::logic_error(fmt::format("the button {} has no {}", button.Object().name, name));
  return *part->Get<T>();
}

}  // namespace

Text& Label(Parent parent, std::string name, const Placement& place, std::string text, float size, Color color) {
  Text& label = Caption(parent, std::move(name), place, std::move(text), size, color);
  // Caption has just turned wrapping on.
  label.format.wraps = false;
  // The outline grows more slowly on large text: size 24 gets 3, an eighth of the size, while size
  // 50 gets 5.1 rather than 6.25. The two rules meet near size 35.
  label.outline = {kInk, std::min(size * 0.125f, 2.6f + size * 0.05f)};
  label.shadow = {kInk, {0, -size * 0.07f}};
  return label;
}

Text& Caption(Parent parent, std::string name, const Placement& place, std::string text, float size, Color color) {
  Text& caption = Make<Text>(parent, std::move(name), place);
  caption.text = std::move(text);
  caption.format = {.size = size, .wraps = true};
  caption.color = color;
  return caption;
}

Image& Icon(Parent parent, std::string name, const Placement& place, std::string sprite) {
  Image& icon = Make<Image>(parent, std::move(name), place);
  icon.sprite = std::move(sprite);
  return icon;
}

Image& Box(Parent parent, std::string name, const Placement& place, Color color, float radius) {
  Image& box = Make<Image>(parent, std::move(name), place);
  box.color = color;
  box.cornerRadius = radius;
  return box;
}

Image& Panel(Parent parent, std::string name, const Placement& place, Color color) {
  Image& panel = Make<Image>(parent, std::move(name), place);
  // The radius follows the shorter side within limits: 136 gives 21.76, while 620 would give 99.2
  // and is held at 40.
  MakeChunky(panel, color, std::clamp(std::min(panel.Size().x, panel.Size().y) * 0.16f, 18.f, 40.f), 8);
  return panel;
}

// The lip is the shadow, and its colour is derived from the panel's. Setting `color` directly
// would leave the lip in the old shade.
void Recolor(Image& panel, Color color) {
  panel.color = color;
  panel.shadow.color = Deepened(color, 0.6f).Shaded(0.8f);
}

Text& Pill(Parent parent, std::string name, const Placement& place, std::string icon, std::string text) {
  Image& pill = Box(parent, name + "Pill", place, Mix(kInk, kSoftInk, 0.18f));
  const float height = pill.Size().y;
  // In a pill 50 high the icon is 65 wide and centred 15 from the left end, so it sticks out by
  // 17.5 and ends at 47.5, just before the text starts at 50.
  Icon(pill, "Icon", At(kLeft, {height * 0.3f, 0}, Vec2{height * 1.3f}), std::move(icon));
  return Label(pill, std::move(name), Inset(height, 0, height * 0.3f, 0), std::move(text), height * 0.6f);
}

Text& Badge(Parent parent, std::string name, const Placement& place, std::string text) {
  Image& disc = Box(parent, std::move(name), place, kRed);
  disc.outline = {kInk, 3};
  return Label(disc, "BadgeText", Fill(3), std::move(text), disc.Size().y * 0.62f);
}

Image& ProgressBar(Parent parent, std::string name, const Placement& place, Color color) {
  Image& track = Box(parent, std::move(name), place, kInk);
  // Set in by the outline's width, so the dark track shows as a border around the bar.
  Image& bar = Box(track, "Fill", Fill(kOutlineWidth), color);
  bar.bottomTint = Mix(kWhite, color, 0.5f);
  return bar;
}

ui::Button& Button(Parent parent, std::string name, const Placement& place, Color color, std::string icon,
                   std::string label) {
  ui::Button& button = BareButton(parent, std::move(name), place, color);
  const float height = button.Size().y, iconSize = std::min(height, button.Size().x) * 0.74f, margin = height * 0.16f;
  // Worked out before the icon's name is moved from below, since it depends on whether there is
  // one. On a button of 320 by 110 the icon is 81.4 wide and ends at 99, and the label starts at
  // about 109.6.
  const float labelLeft = icon.empty() ? margin * 1.4f : margin * 1.6f + iconSize;
  if (!icon.empty()) {
    // An icon without a label goes in the middle; with one it moves to the left end.
    Icon(button, "Icon", label.empty() ? Sized(Vec2{iconSize}) : At(kLeft, {margin + iconSize / 2, 0}, Vec2{iconSize}),
         std::move(icon));
  }
  if (!label.empty())
    Label(button, "Label", Inset(labelLeft, 0, margin * 1.4f, height * 0.03f), std::move(label), height * 0.46f);
  return button;
}

ui::Button& AdButton(Parent parent, std::string name, const Placement& place, std::string label) {
  return Button(parent, std::move(name), place, kViolet, "ad", std::move(label));
}

ui::Button& SideButton(Parent parent, std::string name, const Placement& place, Color color, std::string icon,
                       std::string label) {
  ui::Button& button = BareButton(parent, std::move(name), place, color, 0.26f);
  const float side = button.Size().y;
  // The icon sits above the middle to make room for the label: on a side of 100 it is 76 wide and
  // raised by 9.
  Icon(button, "Icon", At(kCenter, {0, side * 0.09f}, Vec2{side * 0.76f}), std::move(icon));
  Label(button, "Label", Band(kBottom, side * 0.11f, side * 0.3f, side * 0.04f), std::move(label), side * 0.215f);
  return button;
}

ui::Button& CloseButton(Parent parent, std::string name) {
  // A roundness of 0.5 makes the radius half the side, which turns the square into a disc.
  ui::Button& button = BareButton(parent, std::move(name), At(kTopRight, {-22, -18}, {76, 76}), kRed, 0.5f);
  Icon(button, "Icon", Fill(14), "close");
  return button;
}

Text& LabelOf(const ui::Button& button) { return PartOf<Text>(button, "Label"); }

Image& IconOf(const ui::Button& button) { return PartOf<Image>(button, "Icon"); }

}  // namespace brawnik::kit
