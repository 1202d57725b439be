/*
 * Finds the colour and the opacity at a time, each from its own list of stops, and maps both lists
 * to JSON. Between searches the whole list on each call, so the stops need no sorting.
 */
#include "platform/scene/gradient.h"

#include "platform/storage/json.h"

namespace brawnik {
namespace {

template <class Stop, class Value>
Value Between(const std::vector<Stop>& stops, Value Stop::*value, float time) {
  const Stop *before = nullptr, *after = nullptr;
  for (const Stop& stop : stops) {
    // Of stops at the same time, the last counts from that time on and the first counts before it,
    // which makes a hard step.
    if (stop.time <= time && (!before || stop.time >= before->time)) before = &stop;
    if (stop.time > time && (!after || stop.time < after->time)) after = &stop;
  }
  // The gap is never 0, since before is at or ahead of the time and after is past it. Stops at 0.2
  // and 0.6 give a share of 0.25 at 0.3.
  if (before && after) return Mix(before->*value, after->*value, (time - before->time) / (after->time - before->time));
  return before ? before->*value : after ? after->*value : Stop{}.*value;
}

}  // namespace

Color Gradient::At(float time) const {
  return Between(colorStops, &ColorStop::color, time).WithAlpha(Between(alphaStops, &AlphaStop::alpha, time));
}

void Gradient::ColorStop::MapJson(JsonMapper& json) {
  json.Required("time", time);
  json.Required("color", color);
}

void Gradient::AlphaStop::MapJson(JsonMapper& json) {
  json.Required("time", time);
  json.Required("alpha", alpha);
}

void Gradient::MapJson(JsonMapper& json) {
  json("colors", colorStops);
  json("alphas", alphaStops);
}

}  // namespace brawnik
