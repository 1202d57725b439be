/*
 * Finds the topmost solid widget under a screen point by walking the tree from the last child to
 * the first, children before their parent. TopmostAt turns the point into the root's units and
 * Search carries it down, one child transform at a time. ReachInParent gives the kept boxes by
 * which Search skips subtrees, while Covers, which starts from the screen point itself, decides.
 */
#include "platform/ui/hit_test.h"

#include <limits>

#include "platform/scene/scene_object.h"
#include "platform/ui/widget.h"

namespace brawnik::ui {
namespace {

// Inside out, so that Around returns the other box unchanged.
constexpr Rect kNowhere{Vec2{std::numeric_limits<float>::infinity()}, Vec2{-std::numeric_limits<float>::infinity()}};

// Rounding may put a point that the exact test finds inside just outside a box, so the boxes are a little larger.
constexpr float kSlack = 0.01f;
constexpr float kRelativeSlack = 1e-4f;

// Put as a negation so that a box with bounds that are not numbers counts as nowhere too.
bool IsNowhere(const Rect& rect) { return !(rect.min.x <= rect.max.x && rect.min.y <= rect.max.y); }

Rect Around(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

// The box around the moved box. One of 4 by 2 turned by 90 degrees reaches {0, 1} * 2 + {1, 0} * 1
// = {1, 2} from its centre.
Rect Moved(const glm::mat3& transform, const Rect& rect) {
  const Vec2 center{transform * Vec3{rect.Center(), 1}};
  const Vec2 half = rect.Size() / 2.f;
  const Vec2 reach = glm::abs(Vec2{transform[0]}) * half.x + glm::abs(Vec2{transform[1]}) * half.y;
  return {center - reach, center + reach};
}

bool MayHold(const Rect& reach, Vec2 point) {
  if (IsNowhere(reach)) return false;
  const Vec2 slack = kSlack + kRelativeSlack * (glm::abs(reach.min) + glm::abs(reach.max));
  return point.x >= reach.min.x - slack.x && point.x <= reach.max.x + slack.x && point.y >= reach.min.y - slack.y &&
         point.y <= reach.max.y + slack.y;
}

// A box that is scaled to nothing gives a point that is not a number, which it does not contain.
bool Covers(const Widget& widget, const glm::mat3& toScreen, Vec2 point) {
  const Vec3 local = glm::inverse(toScreen) * Vec3{point, 1};
  return widget.Bounds().Contains(Vec2{local} / local.z);
}

}  // namespace

glm::mat3 ToParent(const SceneObject& object) {
  const glm::mat3 turn = glm::mat3_cast(object.LocalRotation());
  const Vec3& scale = object.LocalScale();
  return {Vec3{Vec2{turn[0]} * scale.x, 0}, Vec3{Vec2{turn[1]} * scale.y, 0}, Vec3{Vec2{object.LocalPosition()}, 1}};
}

bool BelongsToParent(const SceneObject& object, const Widget* widget) {
  return object.IsShown() && !object.IsDoomed() && !(widget && widget->IsCanvas());
}

Widget* HitTest::TopmostAt(const SceneObject& object, Widget* widget, const glm::mat3& toScreen, Vec2 point,
                           std::uint64_t look) {
  const Vec3 local = glm::inverse(toScreen) * Vec3{point, 1};
  return Search(object, widget, toScreen, point, Vec2{local} / local.z, look);
}

Widget* HitTest::Search(const SceneObject& object, Widget* widget, const glm::mat3& toScreen, Vec2 point,
                        Vec2 localPoint, std::uint64_t look) {
  // A clipping widget hides all below it outside its bounds, so a miss ends this branch.
  if (widget && widget->clips && !Covers(*widget, toScreen, point)) return nullptr;
  for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
    Widget* const childWidget = (*child)->Get<Widget>();
    if (!BelongsToParent(**child, childWidget)) continue;
    if (!MayHold(ReachInParent(**child, childWidget, look), localPoint)) continue;
    const glm::mat3 toParent = ToParent(**child);
    const Vec2 childPoint{glm::inverse(toParent) * Vec3{localPoint, 1}};
    if (Widget* const hit = Search(**child, childWidget, toScreen * toParent, point, childPoint, look)) return hit;
  }
  return widget && widget->solid && Covers(*widget, toScreen, point) ? widget : nullptr;
}

Rect HitTest::ReachInParent(const SceneObject& object, Widget* widget, std::uint64_t look) {
  // Without a widget there is nowhere to keep the box, so a plain object's is worked out on each
  // call.
  if (widget && !object.ChangedSince(widget->reachAt_)) return widget->reach_;
  Rect reach = widget && widget->solid ? widget->Bounds() : kNowhere;
  for (const auto& child : object.Children()) {
    Widget* const childWidget = child->Get<Widget>();
    if (BelongsToParent(*child, childWidget)) reach = Around(reach, ReachInParent(*child, childWidget, look));
  }
  // When the clip leaves nothing, min passes max and the box counts as nowhere below.
  if (widget && widget->clips && !IsNowhere(reach)) {
    reach = {glm::max(reach.min, widget->Bounds().min), glm::min(reach.max, widget->Bounds().max)};
  }
  // kNowhere must not go through Moved, where its infinities would cancel into values that are not
  // numbers.
  reach = IsNowhere(reach) ? kNowhere : Moved(ToParent(object), reach);
  // The kept box includes the object's own transform, so moving the object must count as a change
  // to it.
  if (widget) {
    widget->reach_ = reach;
    widget->reachAt_ = look;
  }
  return reach;
}

}  // namespace brawnik::ui
