/*
 * Turns a JSON list of particle styles into a template that adds one emitter per style to a new
 * object. The file is read and the outlines are found once, in Load; the copies share that work.
 */
#include "scenes/kit/effects.h"

#include <algorithm>

#include "platform/render/image_file.h"
#include "platform/scene/particle_emitter.h"
#include "platform/storage/assets.h"

namespace brawnik::effects {
namespace {

constexpr int kSpriteSize = 96;
// Enough to find the outline of a sprite's shape; the sprite itself is drawn when first seen.
constexpr int kOutlineSize = 32;

struct Layer {
  ParticleStyle style;
  TextureRef sprite;
  std::vector<Vec2> outline = WholeSprite();
};

Layer LoadLayer(const ParticleStyle& style) {
  // Without a sprite the layer keeps its defaults: no texture, and the outline of a whole sprite.
  if (style.sprite.empty()) return {style};
  return {style, DeferSvgAsset(style.sprite, kSpriteSize), SpriteOutline(LoadSvgAsset(style.sprite, kOutlineSize))};
}

}  // namespace

Template<> Load(const std::string& name) {
  std::vector<Layer> layers;
  float seconds = 0;
  bool endless = false;
  for (const ParticleStyle& style : LoadAsset<std::vector<ParticleStyle>>("effects/" + name + ".json")) {
    layers.push_back(LoadLayer(style));
    // The longest-lived layer sets the time: bursts that last up to 0.6 and 1.2 seconds are
    // removed together after 1.2. A single layer that is not a burst cancels the removal.
    seconds = std::max(seconds, style.life.y);
    endless |= !style.burst;
  }
  // Captures by value, since the template outlives these locals.
  return [=](SceneObject& parent) -> SceneObject& {
    SceneObject& effect = parent.AddChild(name);
    for (const Layer& layer : layers) effect.Add<ParticleEmitter>(layer.style, layer.sprite, layer.outline);
    if (!endless) CallAfter(effect, seconds, [&effect] { effect.Destroy(); });
    return effect;
  };
}

}  // namespace brawnik::effects
