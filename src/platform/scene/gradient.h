#pragma once

#include <vector>

#include "platform/runtime/math.h"

namespace brawnik {

class JsonMapper;

// Colour and opacity over a time from 0 to 1. Keys may be in any order; without any it is opaque white.
// As JSON: {"colors": [{"time": 0, "color": "#ffffff"}], "alphas": [{"time": 0, "alpha": 1}]}.
struct Gradient {
  struct ColorKey {
    float time = 0;
    Color color;  // its alpha does not count
    void MapJson(JsonMapper& json);
  };
  struct AlphaKey {
    float time = 0;
    float alpha = 1;
    void MapJson(JsonMapper& json);
  };

  std::vector<ColorKey> colorKeys;
  std::vector<AlphaKey> alphaKeys;

  Color Evaluate(float time) const;
  void MapJson(JsonMapper& json);
};

}  // namespace brawnik
