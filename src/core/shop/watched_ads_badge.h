#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace brawnik {

class Unlockable;
namespace ui {
class Text;
}

// Shows "1/3" on the watch-ad button of an item that takes more than one ad, so that no ad seems wasted.
class WatchedAdsBadge : public Component {
 public:
  std::function<const Unlockable*()> item;  // may give null
  Handle<SceneObject> badge;
  Handle<ui::Text> count;

 private:
  void OnFrame() override;
};

}  // namespace brawnik
