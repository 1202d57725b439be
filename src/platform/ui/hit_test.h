#pragma once

#include <cstdint>

#include "platform/runtime/math.h"

namespace brawnik {
class SceneObject;
}

namespace brawnik::ui {

class Widget;

// Where a child lies in its parent's units.
glm::mat3 ToParent(const SceneObject& object);
// An inner canvas has a place of its own in the order.
bool BelongsToParent(const SceneObject& object, const Widget* widget);

// The search for the topmost solid widget at a screen point, on one canvas. Each widget keeps the box around the
// solid widgets at and below it until something there changes, so that a search passes by whatever cannot be under
// the point. That box only narrows the search: the answer is the one that a look at every widget would give.
class HitTest {
 public:
  // `look` is a Scene::Look taken before the search. The widget may be null.
  static Widget* TopmostAt(const SceneObject& object, Widget* widget, const glm::mat3& toScreen, Vec2 point,
                           std::uint64_t look);

 private:
  static Widget* Search(const SceneObject& object, Widget* widget, const glm::mat3& toScreen, Vec2 point,
                        Vec2 localPoint, std::uint64_t look);
  // In the parent's units; empty when nothing there is solid.
  static Rect ReachInParent(const SceneObject& object, Widget* widget, std::uint64_t look);
};

}  // namespace brawnik::ui
