#pragma once

#include <string>

#include "platform/scene/template.h"

namespace brawnik {

class JsonMapper;
class Powerup;

// The settings of one kind of boost.
struct BoostKind {
  std::string icon;
  int amount = 1;  // levels raised, places looked ahead or speed added

  void MapJson(JsonMapper& json);
};

// Makes hidden boosts of the class of that name, each with what there is to see of it. Empty for an unknown name.
Template<Powerup> BoostTemplate(const std::string& className, const BoostKind& kind);

}  // namespace brawnik
