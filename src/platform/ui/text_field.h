#pragma once

#include <string>

#include "platform/runtime/signal.h"
#include "platform/ui/image.h"

namespace brawnik {
struct Keystroke;
}

namespace brawnik::ui {

class Text;

// One line that the player types into. It takes the keyboard when it is pressed, and gives it up on Enter, Escape, a
// press elsewhere, or when it is hidden.
class TextField : public Image {
 public:
  TextField() { solid = true; }

  std::string text;
  std::size_t mostCharacters = 16;
  Signal<> submitted;  // by Enter

  // Children: the first shows the text, the second is shown in its place while it is empty.
  Handle<Text> label;
  Handle<Widget> placeholder;

  void Draw(Painter& painter) override;
  bool OnPress(Vec2 point) override;

 private:
  void OnFrame() override;
  void OnHidden() override { SetFocus(false); }
  void SetFocus(bool focused);
  void Apply(const Keystroke& stroke);
  // In the field's units: the place on the baseline before that character.
  Vec2 CaretPlace(std::size_t index) const;

  std::size_t caret_ = 0;
  double lastEditTime_ = 0;
  bool focused_ = false, pressed_ = false;
};

}  // namespace brawnik::ui
