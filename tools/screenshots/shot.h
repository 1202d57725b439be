#pragma once

#include <functional>

#include "support/playtest/catalogue.h"
#include "support/playtest/playtest.h"

namespace brawnik {

// The way to one screen. The picture is taken when `play` returns.
struct ShotRecipe {
  Scenario start;
  std::function<void(Playtest&)> play;
  // For a picture made of parts of several screens: in place of `play`, it plays to each and puts the parts together.
  std::function<Texture(const Scenario&)> compose = nullptr;
};

using Shot = Catalogued<ShotRecipe>;

}  // namespace brawnik
