#pragma once

#include <functional>

#include "support/playtest/catalogue.h"
#include "support/playtest/playtest.h"

namespace brawnik {

// The way to one screen. The picture is taken when `play` returns.
struct ShotRecipe {
  Scenario start;
  std::function<void(Playtest&)> play;
};

using Shot = Catalogued<ShotRecipe>;

}  // namespace brawnik
