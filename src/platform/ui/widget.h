#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/ui/placement.h"

namespace brawnik::ui {

class Painter;

// A box on a canvas, centred on its object. An object has at most one widget; later children cover earlier ones.
//
// The object's own transform places the box, and on a screen canvas its world position is its screen point. Layout
// moves a widget only when its anchor moves, and then by the same amount, so game code is free to set or tween the
// position, rotation and scale. A plain Widget draws nothing and serves as a holder.
class Widget : public Component {
 public:
  // A flag that is written like a bool. A new value marks the object changed, as the hit test must know of it.
  class Flag {
   public:
    explicit Flag(Widget& widget) : widget_(widget) {}
    Flag(const Flag&) = delete;
    operator bool() const { return on_; }
    Flag& operator=(bool on);
    Flag& operator=(const Flag& other) { return *this = static_cast<bool>(other); }

   private:
    Widget& widget_;
    bool on_ = false;
  };

  float opacity = 1;  // fades its descendants too
  Flag solid{*this};  // stops the pointer from reaching what lies under it
  Flag clips{*this};  // its descendants are cut off at its box

  Vec2 Size() const { return size_; }
  Rect Bounds() const { return {size_ * -0.5f, size_ * 0.5f}; }
  void Place(const Placement& placement);
  void SetSize(Vec2 size);

  // The screen points around the box, on a screen canvas.
  Rect ScreenRect() const;
  // Visible, and on a canvas that is switched on.
  bool IsDisplayed() const;

  bool IsShown() const { return Object().IsShown(); }
  void SetShown(bool shown) { Object().SetShown(shown); }
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

  // Lays out all that is shown below it. That happens anyway before drawing, in every frame in which something on its
  // canvas changed.
  void LayOutNow();
  // For a change that the object does not see, to a field that the layout reads (a stack's spacing, say): the canvas
  // is laid out again before it is next drawn. Moving, showing, hiding, placing and sizing need no call.
  void MarkChanged() { Object().MarkChanged(); }

  virtual bool IsCanvas() const { return false; }

  // Draws the box in its own units, unless the component is disabled. Changes to the pen pass on to its descendants.
  virtual void Draw(Painter&) {}
  // The sprites that Draw would take from the painter, each with the units of the box that it is to fit.
  using Sprites = std::vector<std::pair<std::string, float>>;
  virtual void AddSprites(Sprites&) const {}

  // The primary pointer, in the widget's own units. A press goes to the solid widget under it and then up through
  // its ancestors until one answers true; that one gets the rest of the gesture.
  virtual bool OnPress(Vec2 /*point*/) { return false; }
  virtual void OnDrag(Vec2 /*point*/) {}
  virtual void OnRelease(bool /*overWidget*/) {}

 protected:
  // By default, follows the children's placements.
  virtual void ArrangeChildren();
  // For containers: moves the child to a place of their choice, if it was not put there before.
  void PutInSlot(Widget& child, Vec2 slot) const;
  // Calls `visit` for each shown child that is a widget.
  template <class Visit>
  void ForEachChild(Visit visit) const {
    for (const auto& child : Object().Children()) {
      Widget* const widget = child->IsShown() && !child->IsDoomed() ? child->Get<Widget>() : nullptr;
      if (widget) visit(*widget);
    }
  }

 private:
  friend class HitTest;

  void FollowParent(Vec2 parentSize);
  void Resize(Vec2 size);
  // Lays out what is below it again, unless nothing there changed since that was last done. `look` began this layout.
  void Rearrange(std::uint64_t look);

  Placement placement_;
  Vec2 size_;
  Vec2 anchorPoint_;
  std::uint64_t laidOutAt_ = 0;  // the look that began its last layout
  Rect reach_;                   // kept for the hit test
  std::uint64_t reachAt_ = 0;
};

// What a new widget goes under: an object, or a component's object.
struct Parent {
  Parent(SceneObject& object) : object(object) {}
  Parent(const Component& component) : object(component.Object()) {}

  SceneObject& object;
};

// Adds an object that carries a new widget.
template <class T = Widget, class... Args>
T& Make(Parent parent, std::string name, const Placement& placement = Fill(), Args&&... args) {
  T& widget = parent.object.AddChild(std::move(name)).Add<T>(std::forward<Args>(args)...);
  widget.Place(placement);
  return widget;
}

}  // namespace brawnik::ui
