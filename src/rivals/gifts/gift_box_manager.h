#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace brawnik {

class JsonMapper;
class Unlockable;

// An item that is offered when the player's muscle passes a mark.
struct GiftBox {
  int Height = 0;
  Handle<Unlockable> GiftItem;
  bool Showed = false;  // or out of reach
  std::string GiftItemName;

  void MapJson(JsonMapper& json);
};

// Sets up the gifts and gives each a marker: the first ones over the giants, the others at their heights.
class GiftBoxManager : public Component {
 public:
  using GiftBox = brawnik::GiftBox;

  struct GiftBoxesData {
    std::vector<std::shared_ptr<GiftBox>> GiftBoxes;

    void MapJson(JsonMapper& json);
  };

  static inline Handle<GiftBoxManager> Instance;

  void SpawnGiftBoxes() { Start(CheckGiftBoxes()); }

  GiftBoxesData giftBoxesData;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void RestoreShown();
  Routine CheckGiftBoxes();
};

}  // namespace brawnik
