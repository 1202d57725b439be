/*
 * Turns a 64-bit counter into repeatable pseudorandom numbers; the static calls draw from the
 * current Runtime's generator, so each such draw shifts what the later ones get.
 */
#include "platform/runtime/random.h"

#include "platform/runtime/runtime.h"

namespace brawnik {

int Random::Range(int min, int max) { return Runtime::Current().random.Next(min, max); }
float Random::Range(float min, float max) { return Runtime::Current().random.Next(min, max); }

// The standard distributions differ between libraries, so they would not replay a seed everywhere.
int Random::Next(int min, int max) {
  if (max <= min) return min;
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  // The upper half of the product lies below `count`: for Next(0, 6), bits of 0x80000000 give 3.
  return static_cast<int>(min + static_cast<std::int64_t>(NextBits() * count >> 32));
}

float Random::Next(float min, float max) { return min + (max - min) * static_cast<float>(NextBits() >> 8) * 0x1p-24f; }

std::uint32_t Random::NextBits() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return static_cast<std::uint32_t>(bits >> 32);
}

}  // namespace brawnik
