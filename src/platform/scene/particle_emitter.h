#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/scene/listed.h"
#include "platform/scene/particle_style.h"
#include "platform/scene/sprite_outline.h"
#include "platform/scene/texture.h"

namespace brawnik {

// A sprite that faces the camera, in the space of its emitter's object.
struct Particle {
  Vec3 position;
  Vec2 size;
  float angle = 0;
  Color color;
};

// Plays a style from the start each time it is shown. A particle is a function of its number and the time, so nothing
// is simulated, and an emitter that nobody draws costs nothing.
class ParticleEmitter : public Listed<ParticleEmitter> {
 public:
  // `outline` is the sprite's, as SpriteOutline gives it.
  ParticleEmitter(ParticleStyle style, TextureRef sprite, std::vector<Vec2> outline = WholeSprite())
      : style_(std::move(style)), sprite_(std::move(sprite)), outline_(std::move(outline)) {}

  const ParticleStyle& Style() const { return style_; }
  const TextureRef& Sprite() const { return sprite_; }
  const std::vector<Vec2>& Outline() const { return outline_; }
  std::vector<Particle> Particles() const;

 private:
  void OnShown() override;
  std::optional<Particle> ParticleAt(std::uint64_t number, float age) const;

  ParticleStyle style_;
  TextureRef sprite_;
  std::vector<Vec2> outline_;
  double startTime_ = 0;
  std::uint64_t seed_ = 0;
};

}  // namespace brawnik
