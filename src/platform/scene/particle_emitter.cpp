/*
 * Works out the particles of an emitter from the clock alone, with no state kept per particle.
 * OnShown fixes a start time and a seed; from these Particles finds which numbers can be alive and
 * at what age, and ParticleAt rebuilds each of them from its number. The same number draws the
 * same random values on each call, so a particle moves smoothly from frame to frame.
 */
#include "platform/scene/particle_emitter.h"

#include <algorithm>
#include <numbers>

namespace brawnik {
namespace {

constexpr float kLeastDrag = 0.01f;
// From one particle to the next. Chance would leave clumps and gaps round the axis.
constexpr double kGoldenAngle = 137.50776;

// The steps must not be empty. With three steps, a fraction of 0.75 gives place 1.5, halfway from
// steps[1] to steps[2]; at 1 the min keeps the second index inside.
float Along(const std::vector<float>& steps, float fraction) {
  const float place = fraction * (steps.size() - 1);
  const auto step = static_cast<std::size_t>(place);
  return Mix(steps[step], steps[std::min(step + 1, steps.size() - 1)], place - step);
}

}  // namespace

void ParticleEmitter::OnShown() {
  Listed::OnShown();
  startTime_ = Clock::GameTime();
  // The low 32 bits stay free for the particle's number, which ParticleAt adds.
  seed_ = static_cast<std::uint64_t>(Clock::Frame() * 64 + AllActive().size()) << 32;
}

std::vector<Particle> ParticleEmitter::Particles() const {
  const double elapsed = Clock::GameTime() - startTime_;
  // A stream spaces births so that `count` of them span the longest life. With life.y 2 and count
  // 20 that is 0.1 s: at 5.05 s the youngest is 50, and 31 to 50 are tried, aged 1.95 down to
  // 0.05. In a burst all share the age `elapsed`.
  const double interval = style_.burst ? 0 : style_.life.y / std::max(style_.count, 1);
  const std::int64_t youngest = style_.burst ? style_.count - 1 : Saturate<std::int64_t>(elapsed / interval);
  std::vector<Particle> particles;
  for (std::int64_t number = std::max<std::int64_t>(youngest - style_.count + 1, 0); number <= youngest; ++number) {
    if (const auto particle = ParticleAt(number, elapsed - number * interval)) particles.push_back(*particle);
  }
  return particles;
}

std::optional<Particle> ParticleEmitter::ParticleAt(std::uint64_t number, float age) const {
  // The order of the draws is part of the result: one put in or left out changes every value drawn
  // after it.
  Random random{seed_ + number};
  const auto pick = [&](Vec2 range) { return Mix(range.x, range.y, random.Next(0.f, 1.f)); };
  const float life = pick(style_.life);
  if (age >= life) return std::nullopt;
  const float lived = Clamp01(age / life);

  // Under drag, a speed of 1 carries a particle `coasted` far, and an acceleration of 1 `fallen` far.
  const float drag = std::max(style_.drag, kLeastDrag);
  // Without the least drag this would divide by zero. For drag 1 and age 2, coasted is about 0.86
  // and fallen 1.14.
  const float coasted = -std::expm1(-drag * age) / drag, fallen = (age - coasted) / drag;
  // The turn is reduced in double, since a float would lose the fraction at high numbers.
  const float bearing = glm::radians(std::fmod(number * kGoldenAngle, 360) + style_.swirl * age);
  float radius = pick(style_.radius), height = pick(style_.height);
  radius += pick(style_.outwardSpeed) * coasted;
  height += pick(style_.upwardSpeed) * coasted - style_.gravity * fallen;

  Particle particle{.position = {radius * std::sin(bearing), height, radius * std::cos(bearing)}};
  particle.size = pick(style_.size) * Along(style_.sizeOverLife, lived) * Vec2{1, style_.stretch};
  // The cosine passes through zero to negative heights, which turns the sprite over; the draw
  // gives each particle its own phase.
  if (style_.tumble > 0) particle.size.y *= std::cos(std::numbers::pi_v<float> * (style_.tumble * age + pick({0, 1})));
  if (style_.spin > 0) {
    particle.angle = pick({0, 360});
    particle.angle += pick({-style_.spin, style_.spin}) * age;
  }
  particle.color =
      style_.colors[random.Next(0, static_cast<int>(style_.colors.size()))] * style_.colorOverLife.At(lived);
  return particle;
}

}  // namespace brawnik
