#pragma once

#include <memory>

#include "platform/ui/image.h"

namespace brawnik {

class CharacterController;
struct GiftBox;

// The marker of one gift. It hangs over the player at the height to reach, and opens the gift once that is passed.
// It starts hidden.
class Ribbon : public Component {
 public:
  void SetUnlockable(std::shared_ptr<brawnik::GiftBox> giftBox);

  Handle<CharacterController> boundedObject;  // the giant to outgrow, if there is one
  int giftIndex = 0;
  Handle<ui::Image> GiftBox;
  int Height = 0;  // the muscle to pass

 private:
  void OnFrame() override;

  std::shared_ptr<brawnik::GiftBox> connectedGiftBox;
};

}  // namespace brawnik
