#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/gradient.h"

// The contents of assets/data/world.json. A place is a distance from the lifter along the ground, and a bearing: 0 is
// straight behind it, 90 to the right of the picture, 180 toward the camera. A range is written [least, most].
namespace brawnik::world {

// A colour given by its name in the palette, or as "#rrggbb".
struct Paint {
  Color color;
  void MapJson(JsonMapper& json);
};

// Ground all round the lifter, cut into cells that take the colours in turn.
struct Ring {
  Vec2 distance;
  int rows = 1, sectors = 12;
  Vec2 fill{1, 1};  // the share of a cell that is covered, across and along the ring
  std::vector<Paint> colors;
  bool shuffled = false;
  float wobble = 0;     // of the outer edge, as a share of its distance
  float leastSize = 0;  // a cell that looks smaller is left out

  void MapJson(JsonMapper& json);
};

// Where the copies of something go.
struct Spread {
  int count = 1;
  Vec2 distance;
  Vec2 bearing{0, 360};
  bool even = false;  // along the bearings, rather than by chance
  Vec2 scale{1, 1};

  void MapJson(JsonMapper& json);
};

// Islands and lakes: nested blots of radius 1, one for each colour, the outermost first.
struct Blots {
  Spread spread;
  std::vector<Paint> colors;

  void MapJson(JsonMapper& json);
};

struct Props {
  std::string model;
  Spread spread;
  std::optional<Vec3> at;  // instead of the spread's place, and then upright in the world
  Vec2 altitude;
  Vec2 turn{0, 360};          // 0 faces the lifter,
  bool facesCamera = false;   // or else +z
  std::vector<Paint> colors;  // in turn, for the model's white parts
  std::vector<Vec2> levels;   // [detail, least apparent size], the finest first
  float room = 0;             // the radius, at scale 1, that other props with room keep out of
  float shadow = 0;           // its radius at scale 1

  void MapJson(JsonMapper& json);
};

struct Plan {
  float planetRadius = 0;
  Gradient daySky, spaceSky;
  Vec2 starHeights, planetHeights;  // of the camera, between which they fade in
  std::vector<Ring> rings;          // each lies over the earlier ones, and the blots over them all
  std::vector<Blots> blots;
  std::vector<Props> props, stars, planets;

  void MapJson(JsonMapper& json);
};

}  // namespace brawnik::world
