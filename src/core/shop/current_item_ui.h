#pragma once

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brawnik {

class LiftObject;
class LiftObjectData;

// The panel of the object in the player's hand, which fills as each lift runs.
class CurrentItemUI : public Component {
 public:
  void SetItem(const LiftObject& item);

  Handle<ui::Text> itemName, itemMuscleGain;
  Handle<ui::Image> FillImage, _itemImage;

 private:
  void OnFrame() override;

  bool trigger = false;
  Handle<LiftObjectData> connectedItem;
};

}  // namespace brawnik
