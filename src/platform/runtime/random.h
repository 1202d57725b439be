#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace brawnik {

// The Runtime's random numbers: the same seed gives the same run. Not for secrets or ids.
class Random {
 public:
  // From `min` up to but not including `max`; `min` when the range is empty.
  static int Range(int min, int max);
  static float Range(float min, float max);

  // Throws when the list is empty.
  template <class List>
  static auto& Pick(List& list) {
    if (std::empty(list)) throw std::out_of_range("nothing to pick from");
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

  // A sequence of its own, for what must not disturb the game's: scenery, particles, noise.
  explicit Random(std::uint64_t seed) : state_(seed) {}
  int Next(int min, int max);
  float Next(float min, float max);

 private:
  std::uint32_t NextBits();

  std::uint64_t state_;
};

}  // namespace brawnik
