#pragma once

#include <vector>

#include "platform/runtime/math.h"

namespace brawnik {

class JsonMapper;

// Colour and opacity over a time from 0 to 1. Stops may be in any order; without any it is opaque white.
// As JSON: {"colors": [{"time": 0, "color": "#ffffff"}], "alphas": [{"time": 0, "alpha": 1}]}.
struct Gradient {
  struct ColorStop {
    float time = 0;
    Color color;  // its alpha does not count
    void MapJson(JsonMapper& json);
  };
  struct AlphaStop {
    float time = 0;
    float alpha = 1;
    void MapJson(JsonMapper& json);
  };

  std::vector<ColorStop> colorStops;
  std::vector<AlphaStop> alphaStops;

  Color At(float time) const;
  void MapJson(JsonMapper& json);
};

}  // namespace brawnik
