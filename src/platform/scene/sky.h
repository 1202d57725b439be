#pragma once

#include <map>
#include <string>

#include "platform/scene/texture.h"

namespace brawnik {

// The service that holds the material of the main camera's backdrop. The textures "_Ramp" and "_Ramp2" each run from
// the horizon, on the left, to high above it; the float "_Lerp" blends from the first, at 0, to the second, at 1.
// Any other name throws std::out_of_range.
class Sky {
 public:
  const TextureRef& GetTexture(const std::string& name) const { return textures_.at(name); }
  void SetTexture(const std::string& name, TextureRef texture) { textures_.at(name) = std::move(texture); }
  float GetFloat(const std::string& name) const { return floats_.at(name); }
  void SetFloat(const std::string& name, float value) { floats_.at(name) = value; }

  // The horizon is that of a ball whose top is the origin, so it sinks and curves as the eye rises.
  float planetRadius = 5000;

 private:
  std::map<std::string, TextureRef> textures_{{"_Ramp", nullptr}, {"_Ramp2", nullptr}};
  std::map<std::string, float> floats_{{"_Lerp", 0.f}};
};

}  // namespace brawnik
