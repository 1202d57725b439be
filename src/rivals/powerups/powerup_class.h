#pragma once

#include <memory>
#include <string>

#include "platform/scene/template.h"

namespace brawnik {

class JsonMapper;
class Powerup;

// One way to get a boost: an entry of the catalogue, or one that a mini popup makes up for a single use.
struct PowerupClass {
  Handle<Powerup> powerup;  // the hidden original that each activation copies
  Template<> Visual;        // in the offer popup
  Color PowerupColor;
  Template<> VisualIcon;  // on the side button and the HUD indicator
  Handle<Powerup> workingPowerup;

  // These are stored.
  std::string powerupName;
  int usedAmount = 0;
  int freeUsedAmount = 0;  // above 0 the side button needs no ad; it is not counted down
  std::string description;
  int timer = 0;  // seconds
  int freeGive = 0;
  bool popupShowed = false;

  void MapJson(JsonMapper& json);
};

// Shared, because a made-up entry has to live as long as its boost.
using PowerupEntry = std::shared_ptr<PowerupClass>;

}  // namespace brawnik
