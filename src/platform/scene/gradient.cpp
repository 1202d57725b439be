#include "platform/scene/gradient.h"

#include "platform/storage/json.h"

namespace brawnik {
namespace {

template <class Key, class Value>
Value Between(const std::vector<Key>& keys, Value Key::*value, float time) {
  const Key *before = nullptr, *after = nullptr;
  for (const Key& key : keys) {
    if (key.time <= time && (!before || key.time >= before->time)) before = &key;
    if (key.time > time && (!after || key.time < after->time)) after = &key;
  }
  if (before && after) return Mix(before->*value, after->*value, (time - before->time) / (after->time - before->time));
  return before ? before->*value : after ? after->*value : Key{}.*value;
}

}  // namespace

Color Gradient::Evaluate(float time) const {
  return Between(colorKeys, &ColorKey::color, time).WithAlpha(Between(alphaKeys, &AlphaKey::alpha, time));
}

void Gradient::ColorKey::MapJson(JsonMapper& json) {
  json.Required("time", time);
  json.Required("color", color);
}

void Gradient::AlphaKey::MapJson(JsonMapper& json) {
  json.Required("time", time);
  json.Required("alpha", alpha);
}

void Gradient::MapJson(JsonMapper& json) {
  json("colors", colorKeys);
  json("alphas", alphaKeys);
}

}  // namespace brawnik
