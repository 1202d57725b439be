#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace brawnik {

class Unlockable;
namespace ui {
class Text;
}

// Shows "1/3" in place of the button's own text on the watch-ad button of an item that takes more than one ad, so that
// no ad seems wasted.
class WatchedAdsLabel : public Component {
 public:
  std::function<const Unlockable*()> item;  // may give null
  Handle<ui::Text> label;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  std::string plainText_;  // as the button came, remote wording included
};

}  // namespace brawnik
