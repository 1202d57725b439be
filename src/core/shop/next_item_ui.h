#pragma once

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brawnik {

class BuyButton;
class LiftObjectData;

// The panel of a lift object that the player does not own yet.
class NextItemUI : public Component {
 public:
  void SetItem(LiftObjectData* item);
  void Buy(bool rewarded);

  Handle<ui::Text> itemName, itemMuscleGain;
  Handle<LiftObjectData> liftObject;
  Handle<brawnik::BuyButton> BuyButton;  // may be absent
  Handle<ui::Image> _itemImage;

 private:
  void OnFrame() override;
};

}  // namespace brawnik
