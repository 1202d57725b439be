#pragma once

#include "platform/runtime/math.h"
#include "platform/scene/component.h"

namespace brawnik {

// The button of a page, which grows into view whenever it is shown.
class ShopOpenCloseButton : public Component {
 private:
  void OnCreate() override;
  void OnShown() override;

  Vec3 restingScale_{1};
};

}  // namespace brawnik
