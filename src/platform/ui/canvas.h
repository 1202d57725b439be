#pragma once

#include <optional>

#include "platform/ui/widget.h"

namespace brawnik::ui {

// The root of a tree of widgets, which covers the screen. It is at least 720 x 1280 design units, and scales them to
// pixels. Canvases are drawn in rising sort order. One that is disabled is neither drawn nor hit, nor are the canvases
// inside it, but the components under it go on running.
class Canvas : public Widget {
 public:
  explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}

  int sortOrder;
  // Its widgets move or change in most frames, as those that follow the camera do. Keeping such a canvas in the UI's
  // layer would only mean drawing the layer again under it, so it is drawn straight onto the screen instead: under the
  // layer while such canvases come before all others, else over it while nothing kept after it overlaps it. Where
  // neither keeps the order of what overlaps, it is kept in the layer as usual.
  bool changesOften = false;
  // What it shows has no sharp edges, as a glow's gradient has: when it changes often too, it may be drawn into the
  // 3D picture, at that picture's resolution and before the rest of the UI, wherever that keeps the order of what
  // overlaps.
  bool soft = false;

  // Active, and so is every canvas that it lies in.
  bool IsOn() const;

  bool IsCanvas() const final { return true; }

  // Lays out the whole tree, unless it is part of another canvas's.
  virtual void Update();
  // From its own units to screen points. Nothing when it is out of sight.
  virtual std::optional<glm::mat3> ToScreen() const;

 private:
  void OnAttached() override;
  Canvas* Outer() const { return Object().Parent()->GetAbove<Canvas>(); }
};

// Adds a screen canvas. Its parent is an object that is not moved, or a widget of another canvas.
Canvas& MakeCanvas(Parent parent, std::string name, int sortOrder);

}  // namespace brawnik::ui
