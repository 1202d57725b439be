#pragma once

#include <string>

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/paint/paint_manager.h"

namespace brawnik {

// One tab of paint mode's tray.
class PaintButtonsUI : public Component {
 public:
  void OnClick() { PaintManager::Instance->SetCategory(*this); }

  void ShowChosen(bool chosen) {
    CategoryText->color = chosen ? Color{1, 0, 1} : Color{0, 0, 0};
    if (ChangeIcon) Icon->color = CategoryText->color;
    Background->color = chosen ? Color{} : GreenColor;
    Background->shadow.color = chosen ? Color{0.5f, 0.5f, 0.5f} : ShadowColor;
  }

  std::string Category;  // "Colors", "Brush" or "Tools"
  Handle<ui::Text> CategoryText;
  Handle<ui::Image> Icon, Background;
  Color GreenColor, ShadowColor;
  bool ChangeIcon = false;  // the icon takes the text's colour
};

}  // namespace brawnik
