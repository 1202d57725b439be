#pragma once

#include <string>

#include "core/character/character.h"

namespace brawnik {

// One giant's tuning, and what is known of it in this run. A lead is the player's muscle less the giant's.
struct GiantAIData {
  int giantID = 0;
  int liftingObjectID = 0;  // a position in the map's lift objects
  float liftingObjectMaxScale = 3;
  int hatID = 0;              // a position in the group "Hats"
  float liftingSpeed = 3;     // seconds between its lifts
  float maxLiftingSpeed = 1;  // the same within the fast band
  float startMuscle = 0;
  float maxMuscleValue = 0;
  float lastMuscleValue = 0;              // when it was last hidden
  float liftStartingMuscleThreshold = 0;  // the lead from which it lifts
  float liftFastMuscleThreshold = 0;      // the fast band of leads runs from this one up to the next
  float liftSlowMuscleThreshold = 0;
  PlayerInfo giantInfo;
  std::string countryFlagSprite;
  std::string skinId;
  bool isDefeated = false;

  // The members that can be set remotely.
  void MapJson(JsonMapper& json) {
    json("liftingObjectID", liftingObjectID);
    json("liftingObjectMaxScale", liftingObjectMaxScale);
    json("hatID", hatID);
    json("liftingSpeed", liftingSpeed);
    json("maxLiftingSpeed", maxLiftingSpeed);
    json("startMuscle", startMuscle);
    json("maxMuscleValue", maxMuscleValue);
    json("liftStartingMuscleThreshold", liftStartingMuscleThreshold);
    json("liftFastMuscleThreshold", liftFastMuscleThreshold);
    json("liftSlowMuscleThreshold", liftSlowMuscleThreshold);
    json("giantInfo", giantInfo);
  }

  std::string AppearedKey() const { return "Giant_Rivals_Appear_" + std::to_string(giantID); }
  std::string DefeatedKey() const { return "Giant_Defeated_" + std::to_string(giantID); }
};

}  // namespace brawnik
