#pragma once

#include <gmock/gmock.h>

#include "platform/scene/mesh.h"

namespace brawnik {

// From -1 to 1 along x and y, facing +z, with the top of its texture up.
inline Mesh Square() {
  Mesh square{.indices = {0, 1, 2, 0, 2, 3}};
  for (const Vec2& corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
    square.vertices.push_back({{corner, 0}, {0, 0, 1}, Vec2{corner.x + 1, 1 - corner.y} / 2.f});
  }
  return square;
}

// A square that follows one bone, and that its one shape moves 1 along x.
inline Mesh PosableSquare() {
  Mesh square = Square();
  square.skin.resize(4);
  square.inverseBinds = {Mat4{1}};
  square.shapes = {{std::vector<Vec3>(4, {1, 0, 0})}};
  return square;
}

MATCHER_P(IsAt, point, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
  return glm::distance(arg, point) < 0.01f;
}

}  // namespace brawnik
