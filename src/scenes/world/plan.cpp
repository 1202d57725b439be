/*
 * Reads the world plan from JSON, each type mapping its own keys and Plan::MapJson leading into
 * the rest. Keys marked Required must be present; the others leave the defaults from the header in
 * place. Values that the later building cannot work with are refused here.
 */
#include "scenes/world/plan.h"

#include "platform/model/model_library.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/json.h"

namespace brawnik::world {
namespace {

// For lists that need at least one entry. LayRing, for one, picks a ring's colour by a remainder
// of the list's length, which cannot be 0.
template <class T>
void MapFilledList(JsonMapper& json, std::string_view key, std::vector<T>& list) {
  json.Required(key, list);
  if (list.empty()) json.Fail(key, "is empty");
}

}  // namespace

void Paint::MapJson(JsonMapper& json) {
  std::string name;
  json.Value(name);
  const std::optional<Color> found = Service<ModelLibrary>().Colors().Find(name);
  // The next line reads the colour without another check, so it relies on Fail not returning.
  if (!found) json.Fail("is not a colour");
  color = *found;
}

void Ring::MapJson(JsonMapper& json) {
  json.Required("distance", distance);
  json("rows", rows);
  json("sectors", sectors);
  json("fill", fill);
  MapFilledList(json, "colors", colors);
  json("shuffled", shuffled);
  json("wobble", wobble);
  json("leastSize", leastSize);
}

void Spread::MapJson(JsonMapper& json) {
  json("count", count);
  json("distance", distance);
  json("bearing", bearing);
  json("even", even);
  json("scale", scale);
}

void Blots::MapJson(JsonMapper& json) {
  // Uses the same mapper, so the spread's keys stand beside "colors" and not in an object of their
  // own.
  spread.MapJson(json);
  MapFilledList(json, "colors", colors);
}

void Props::MapJson(JsonMapper& json) {
  json.Required("model", model);
  spread.MapJson(json);
  json("at", at);
  json("altitude", altitude);
  json("turn", turn);
  json("facesCamera", facesCamera);
  json("colors", colors);
  MapFilledList(json, "levels", levels);
  json("room", room);
  json("shadow", shadow);
}

void Plan::MapJson(JsonMapper& json) {
  json.Required("planetRadius", planetRadius);
  if (planetRadius <= 0) json.Fail("planetRadius", "must be above 0");
  json.Required("daySky", daySky);
  json.Required("spaceSky", spaceSky);
  json.Required("starHeights", starHeights);
  json.Required("planetHeights", planetHeights);
  json("rings", rings);
  json("blots", blots);
  json("props", props);
  json("stars", stars);
  json("planets", planets);
}

}  // namespace brawnik::world
