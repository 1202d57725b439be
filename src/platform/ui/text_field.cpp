/*
 * Edits one line of text by decoding it, changing it at the caret and encoding it again for each
 * keystroke. The caret counts characters, not bytes, from 0 to the text's length. Focus decides
 * whether keystrokes are applied and is mirrored in the input service's wantsText; OnPress leaves
 * a mark for OnFrame, which drops the focus on a press that was not the field's own.
 */
#include "platform/ui/text_field.h"

#include <algorithm>

#include "platform/device/touch_input.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/utf8.h"
#include "platform/ui/painter.h"
#include "platform/ui/text.h"

namespace brawnik::ui {
namespace {

bool IsPrintable(char32_t character) { return character >= 0x20 && (character < 0x7F || character >= 0xA0); }

}  // namespace

void TextField::SetFocus(bool focused) {
  // A field without focus stops here, so hiding it does not switch off typing that another field
  // has asked for.
  if (focused == focused_) return;
  focused_ = Service<TouchInput>().wantsText = focused;
  caret_ = DecodeUtf8(text).size();
  lastEditTime_ = Clock::RealTime();
}

bool TextField::OnPress(Vec2 point) {
  pressed_ = true;
  SetFocus(true);
  const auto distance = [&](std::size_t index) { return std::abs(CaretPlace(index).x - point.x); };
  // SetFocus has just put the caret at the end, so the search for the nearest place must come
  // after it.
  caret_ = 0;
  for (std::size_t index = DecodeUtf8(text).size(); index > 0; --index) {
    if (distance(index) < distance(caret_)) caret_ = index;
  }
  return true;
}

void TextField::OnFrame() {
  const TouchInput& input = Service<TouchInput>();
  // What was typed in a frame came before a press elsewhere in it: a quick typist who goes straight for a button keeps
  // the last letters.
  for (const Keystroke& stroke : input.Keystrokes()) {
    if (focused_) Apply(stroke);
  }
  if (!std::exchange(pressed_, false) && input.PointerPressed()) SetFocus(false);
  label->text = text;
  if (placeholder) placeholder->SetShown(text.empty() && !focused_);
}

void TextField::Apply(const Keystroke& stroke) {
  using enum Keystroke::Key;
  std::u32string characters = DecodeUtf8(text);
  // The text is public and may have become shorter since the last keystroke; erase and insert
  // throw on an index past the end.
  caret_ = std::min(caret_, characters.size());
  switch (stroke.key) {
    case Text:
      for (const char32_t typed : DecodeUtf8(stroke.text)) {
        if (IsPrintable(typed) && characters.size() < mostCharacters) characters.insert(caret_++, 1, typed);
      }
      break;
    case Backspace:
      if (caret_ > 0) characters.erase(--caret_, 1);
      break;
    case Delete:
      // At the end of the text this erases nothing.
      characters.erase(caret_, 1);
      break;
    case Left:
      if (caret_ > 0) --caret_;
      break;
    case Right:
      if (caret_ < characters.size()) ++caret_;
      break;
    case Home:
      caret_ = 0;
      break;
    case End:
      caret_ = characters.size();
      break;
    case Enter:
    case Escape:
      SetFocus(false);
      break;
  }
  text = EncodeUtf8(characters);
  lastEditTime_ = Clock::RealTime();
  // Raised last, when the text is written back and the focus is gone.
  if (stroke.key == Enter) submitted();
}

void TextField::Draw(Painter& painter) {
  Image::Draw(painter);
  // Lit for the first 0.55 of each second since the last edit, so it stays visible during typing.
  const bool caretLit = std::fmod(Clock::RealTime() - lastEditTime_, 1.0) < 0.55;
  if (!focused_ || !caretLit) return;
  const Vec2 place = CaretPlace(caret_);
  const float em = label->Layout().size;
  painter.RoundedRect({{place + Vec2{-0.04f, -0.15f} * em, place + Vec2{0.04f, 0.85f} * em}, em}, label->color);
}

Vec2 TextField::CaretPlace(std::size_t index) const {
  const TextLayout& layout = label->Layout();
  return Vec2{label->Object().LocalPosition()} + (index < layout.carets.size() ? layout.carets[index] : layout.end);
}

}  // namespace brawnik::ui
