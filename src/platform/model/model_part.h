#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/math.h"

namespace brawnik {
class JsonMapper;
}

namespace brawnik::modelling {

// Three numbers, or one that stands for all three.
struct Extent {
  Vec3 value{1};
  void MapJson(JsonMapper& json);
};

// Palette names or "#rrggbb" texts: a list, or just one.
struct ColorNames {
  std::vector<std::string> names;
  void MapJson(JsonMapper& json);
};

// Copies of a part, in a row or round an axis.
struct Repeat {
  enum class Axis { X, Y, Z };

  int count = 1;
  Vec3 step;
  Axis axis = Axis::Y;
  std::optional<float> stepDegrees;  // an even share of the full turn when absent
  bool upright = false;
  ColorNames colors;  // one a copy, in turn

  void MapJson(JsonMapper& json);
};

// One line of a model file, and also the file as a whole. docs/models.md describes every field.
// Reading rejects a part that cannot be built, so the builder need not check again.
struct ModelPart {
  enum class Kind { Box, Ball, Capsule, Cylinder, Cone, Torus, Lathe, Extrude, Tube, Group, Model };
  enum class Mirror { None, X, Y, Z, XZ };

  Kind kind = Kind::Group;
  Extent size;                // box, ball
  Vec2 measures;              // capsule, cylinder, cone, torus
  std::vector<Vec2> outline;  // lathe, extrude
  std::vector<Vec4> path;     // tube
  std::vector<ModelPart> parts;
  std::string model;

  float round = 0;
  float top = 0;
  float cap = 180;
  float arc = 360;
  float depth = 0.1f;
  int sides = 0;
  bool curved = false;
  bool flatEnds = false;

  std::optional<Vec2> taper;
  float bend = 0;
  float rough = 0;
  bool faceted = false;

  ColorNames color;
  std::string fade;
  int bands = 0;
  int wedges = 0;

  Extent scale;
  Vec3 turn;
  Vec3 at;
  Repeat row;
  Repeat ring;
  Mirror mirror = Mirror::None;

  void MapJson(JsonMapper& json);
};

}  // namespace brawnik::modelling
