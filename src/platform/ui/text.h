#pragma once

#include <optional>
#include <string>

#include "platform/ui/colored_widget.h"
#include "platform/ui/text_layout.h"

namespace brawnik::ui {

// UTF-8 text that shrinks to fit its box. Write its fields as often as you like: it is laid out only when it is drawn,
// and then only if they have changed.
class Text : public ColoredWidget {
 public:
  std::string text;
  TextFormat format;

  const TextLayout& Layout();
  void Draw(Painter& painter) override;

 private:
  struct Setting {
    std::string text;
    TextFormat format;
    Vec2 box;
    TextLayout layout;
  };

  std::optional<Setting> setting_;
};

}  // namespace brawnik::ui
