#pragma once

#include "platform/ui/colored_widget.h"

namespace brawnik {

inline Color ShadeOf(Color color) { return color.Shaded(0.75f).WithAlpha(1); }

// Gives a panel a boost's colour, and its drop shadow a darker shade of it.
inline void Tint(ui::ColoredWidget& panel, Color color) {
  panel.color = color;
  panel.shadow.color = ShadeOf(color);
}

}  // namespace brawnik
