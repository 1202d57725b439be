#pragma once

#include <optional>
#include <string>

#include "platform/ui/colored_widget.h"
#include "platform/ui/text_layout.h"

namespace brawnik::ui {

// UTF-8 text that shrinks to fit its box, and is cut short with an ellipsis when it would have to shrink too far. Write
// its fields as often as you like: it is laid out only when it is drawn, and then only if they have changed; its words
// are shaped again only when they have changed.
class Text : public ColoredWidget {
 public:
  std::string text;
  TextFormat format;

  const TextLayout& Layout();
  void Draw(Painter& painter) override;

 private:
  struct Shaping {
    std::string text;
    ShapedText shaped;
  };
  struct Setting {
    TextFormat format;
    Vec2 box;
    TextLayout layout;
  };

  std::optional<Shaping> shaping_;
  std::optional<Setting> setting_;
};

}  // namespace brawnik::ui
