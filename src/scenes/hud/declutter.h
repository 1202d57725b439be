#pragma once

#include <vector>

#include "platform/ui/widget.h"

namespace brawnik {

// Markers follow the world, so they drift over each other and under the HUD. This fades each of them for as long as it
// touches something that matters more.
class Declutter : public Component {
 public:
  // The most important first. What is Fixed never fades.
  enum class Rank { Fixed, Giant, Height, Speech, Gift, Signpost };

  // Takes over the widget's opacity. A widget whose parent has faded out is in nobody's way.
  void Add(ui::Widget& widget, Rank rank);

 private:
  struct Entry {
    Handle<ui::Widget> widget;
    Rank rank;
  };
  struct Claim {
    Rect area;
    Rank rank;
  };

  void OnLateFrame() override;

  std::vector<Entry> entries_;  // by rank
  std::vector<Claim> claims_;
};

bool Overlap(const Rect& a, const Rect& b);

// One frame's step of a quick fade.
void FadeTowards(ui::Widget& widget, bool seen);

}  // namespace brawnik
