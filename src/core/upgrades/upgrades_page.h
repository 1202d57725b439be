#pragma once

#include "platform/scene/component.h"

namespace brawnik {

// The page that holds the rows of the three upgrades.
class UpgradesPage : public Component {
 public:
  void OpenCloseUpgradesPage();
};

}  // namespace brawnik
