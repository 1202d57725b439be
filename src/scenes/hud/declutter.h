#pragma once

#include <optional>
#include <vector>

#include "platform/ui/widget.h"

namespace brawnik {

// Markers follow the world, so they drift over each other and under the HUD. This fades each of them for as long as it
// touches something that matters more.
class Declutter : public Component {
 public:
  // The most important first. What is Fixed never fades. A name over a head in the world gives way to every marker,
  // since the player knows it and the markers move over it as the body grows.
  enum class Rank { Fixed, Giant, Height, Speech, Gift, Signpost, Billboard };

  // Takes over the widget's opacity. A widget whose parent has faded out is in nobody's way. The widget may be on a
  // canvas in the world, which then claims the part of the screen that it covers.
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

// Where the widget is on the screen; none while the world canvas that holds it is behind the camera.
std::optional<Rect> AreaOnScreen(const ui::Widget& widget);

// One frame's step of a quick fade.
void FadeTowards(ui::Widget& widget, bool seen);

}  // namespace brawnik
