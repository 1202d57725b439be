/*
 * Maps a style to and from its JSON keys, then rejects values that the emitter cannot compute
 * with.
 */
#include "platform/scene/particle_style.h"

#include "platform/storage/json.h"

namespace brawnik {

void ParticleStyle::MapJson(JsonMapper& json) {
  json("sprite", sprite);
  json("additive", additive);
  json("count", count);
  json("burst", burst);
  json("life", life);
  json("radius", radius);
  json("height", height);
  json("outwardSpeed", outwardSpeed);
  json("upwardSpeed", upwardSpeed);
  json("swirl", swirl);
  json("gravity", gravity);
  json("drag", drag);
  json("size", size);
  json("stretch", stretch);
  json("sizeOverLife", sizeOverLife);
  json("spin", spin);
  json("tumble", tumble);
  json("colors", colors);
  json("colorOverLife", colorOverLife);
  // The emitter divides by a particle's life, and spaces births by life.y, which therefore has to
  // be the longest.
  if (life.x <= 0 || life.y < life.x) json.Fail("life", "must be a range above 0");
  // The emitter indexes from size() - 1, which wraps round for an empty list.
  if (sizeOverLife.empty()) json.Fail("sizeOverLife", "is empty");
  if (colors.empty()) json.Fail("colors", "is empty");
}

}  // namespace brawnik
