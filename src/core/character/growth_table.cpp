/*
 * Converts muscle to a body scale and shape weight, and a scale back to muscle, on straight lines
 * between rows. Both searches leave out the last row, so an input past the table still ends up on
 * it, with a fraction above 1 that continues the last line.
 */
#include "core/character/growth_table.h"

#include <algorithm>

#include "platform/storage/json.h"

namespace brawnik {
namespace {

// Far beyond what play reaches. It keeps a hand-edited save from growing out of the range of floats.
constexpr float kLargestScale = 5000;

}  // namespace

void MuscleScaleBounds::MapJson(JsonMapper& json) {
  json.Required("MaxMuscleLimit", MaxMuscleLimit);
  json.Required("Scale", Scale);
  json.Required("MuscleBodyShapeMax", MuscleBodyShapeMax);
}

GrowthTable::Growth GrowthTable::At(float muscle) const {
  const auto upper =
      std::ranges::lower_bound(rows.begin(), rows.end() - 1, muscle, {}, &MuscleScaleBounds::MaxMuscleLimit);
  // Before the first row the line starts from a default row of muscle 0, scale 1 and shape 120. If
  // the first limit is 100, muscle 50 gives a fraction of 0.5.
  const MuscleScaleBounds lower = upper == rows.begin() ? MuscleScaleBounds{} : upper[-1];
  const float fraction = (muscle - lower.MaxMuscleLimit) / (upper->MaxMuscleLimit - lower.MaxMuscleLimit);
  return {std::min(Mix(lower.Scale, upper->Scale, fraction), kLargestScale),
          Mix<float>(lower.MuscleBodyShapeMax, upper->MuscleBodyShapeMax, fraction)};
}

float GrowthTable::MuscleAt(float scale) const {
  const auto upper = std::ranges::lower_bound(rows.begin(), rows.end() - 1, scale, {}, &MuscleScaleBounds::Scale);
  const MuscleScaleBounds lower = upper == rows.begin() ? MuscleScaleBounds{} : upper[-1];
  return Mix(lower.MaxMuscleLimit, upper->MaxMuscleLimit, (scale - lower.Scale) / (upper->Scale - lower.Scale));
}

void GrowthTable::MapJson(JsonMapper& json) {
  json.Value(rows);
  if (rows.size() < 2) json.Fail("needs at least two rows");
  for (float previous = 0; const MuscleScaleBounds& row : rows) {
    // Equal limits would make At divide by zero. A first limit of 0 fails too.
    if (row.MaxMuscleLimit <= std::exchange(previous, row.MaxMuscleLimit)) json.Fail("the limits must rise");
  }
}

}  // namespace brawnik
