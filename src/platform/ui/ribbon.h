#pragma once

#include <vector>

#include "platform/ui/colored_widget.h"

namespace brawnik::ui {

// A band of even width through a list of screen points, whatever its own box. Width, outline and shadow are in the
// widget's own units.
class Ribbon : public ColoredWidget {
 public:
  std::vector<Vec2> points;
  float width = 8;

  void Draw(Painter& painter) override;

 private:
  std::vector<Vec2> ownPoints_;
};

}  // namespace brawnik::ui
