#include "scenes/kit/effects.h"

#include <algorithm>

#include "platform/render/image_file.h"
#include "platform/scene/particle_emitter.h"
#include "platform/storage/assets.h"

namespace brawnik::effects {
namespace {

constexpr int kSpriteSize = 96;

struct Layer {
  ParticleStyle style;
  TextureRef sprite;
};

TextureRef LoadSprite(const std::string& name) { return name.empty() ? nullptr : DeferSvgAsset(name, kSpriteSize); }

}  // namespace

Template<> Load(const std::string& name) {
  std::vector<Layer> layers;
  float seconds = 0;
  bool endless = false;
  for (const ParticleStyle& style : LoadAsset<std::vector<ParticleStyle>>("effects/" + name + ".json")) {
    layers.push_back({style, LoadSprite(style.sprite)});
    seconds = std::max(seconds, style.life.y);
    endless |= !style.burst;
  }
  return [=](SceneObject& parent) -> SceneObject& {
    SceneObject& effect = parent.AddChild(name);
    for (const Layer& layer : layers) effect.Add<ParticleEmitter>(layer.style, layer.sprite);
    if (!endless) CallAfter(effect, seconds, [&effect] { effect.Destroy(); });
    return effect;
  };
}

}  // namespace brawnik::effects
