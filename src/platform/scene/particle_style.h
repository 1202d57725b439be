#pragma once

#include <string>
#include <vector>

#include "platform/scene/gradient.h"

namespace brawnik {

// How the particles of one emitter look and move, in the space of its object. Each takes its own value from every
// range, which is written [least, most].
struct ParticleStyle {
  std::string sprite;  // an SVG under assets/; a plain square when empty
  bool additive = false;

  int count = 20;      // alive at once
  bool burst = false;  // all at the start and never again, rather than an endless stream
  Vec2 life{1, 1};

  // They start in a tube round the y axis, and move away from that axis and upward.
  Vec2 radius, height;
  Vec2 outwardSpeed, upwardSpeed;
  float swirl = 0;  // degrees a second round the axis
  float gravity = 0;
  float drag = 0;

  Vec2 size{1, 1};
  float stretch = 1;                   // height over width
  std::vector<float> sizeOverLife{1};  // factors at even steps
  float spin = 0;                      // at most, in degrees a second
  float tumble = 0;                    // flips a second, like a scrap of paper
  std::vector<Color> colors{Color{}};  // one is picked
  Gradient colorOverLife;

  void MapJson(JsonMapper& json);
};

}  // namespace brawnik
