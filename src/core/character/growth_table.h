#pragma once

#include <vector>

namespace brawnik {

class JsonMapper;

struct MuscleScaleBounds {
  float MaxMuscleLimit = 0;
  float Scale = 1;
  int MuscleBodyShapeMax = 120;

  void MapJson(JsonMapper& json);
};

// The body's size and shape for any muscle: straight lines between the rows, and the last line on from there.
struct GrowthTable {
  struct Growth {
    float scale;
    float shapeWeight;
  };

  Growth At(float muscle) const;
  // The muscle at which the body reaches that scale.
  float MuscleAt(float scale) const;
  // As a list of at least two rows whose limits rise strictly from 0.
  void MapJson(JsonMapper& json);

  std::vector<MuscleScaleBounds> rows;
};

}  // namespace brawnik
