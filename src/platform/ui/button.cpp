/*
 * Greys, sinks or shrinks an image through the painter's pen, and turns a press and its release
 * into a click.
 */
#include "platform/ui/button.h"

#include <utility>

#include "platform/ui/painter.h"

namespace brawnik::ui {
namespace {

constexpr float kSunk = 0.8f;
constexpr float kShrunk = 0.94f;

}  // namespace

void Button::Draw(Painter& painter) {
  painter.pen.greyed |= !interactable && greysOut;
  if (held_ && cornerRadius && shadow.offset != Vec2{}) return DrawBox(painter, kSunk);
  if (held_) painter.pen.Scale(kShrunk);
  Image::Draw(painter);
}

bool Button::OnPress(Vec2) {
  held_ = interactable;
  return true;
}

void Button::OnRelease(bool overWidget) {
  // Cleared before the handlers run; a button that stops being interactable during the press drops
  // the click.
  if (std::exchange(held_, false) && overWidget && interactable) clicked();
}

}  // namespace brawnik::ui
