#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/handle.h"
#include "platform/runtime/math.h"

namespace brawnik {

class JsonMapper;
class Powerup;

// A small card that offers one boost for a rewarded ad: when it may come, and how often it has.
struct MiniPopup {
  std::string PopupID;
  std::string PopupText;
  float PopupShowTime = 0;
  bool isRepeatable = false;
  bool isShown = false;
  int variant = 0;  // the copies made for further unlock levels count from 1
  bool ShowAfterItemUnlock = false;
  std::vector<int> ShowAfterItemUnlockList;
  bool canGrabbedOnce = false;
  bool Grabbed = false;
  Handle<Powerup> PopupPowerup;  // not in JSON
  int PopupUnlockLevel = 0;
  Color PopupColor;  // not in JSON
  int ShowedTimes = 0;
  int GrabbedTimes = 0;
  int PowerupTimer = 0;  // seconds; 0 is permanent

  std::shared_ptr<MiniPopup> DeepCopy() const { return std::make_shared<MiniPopup>(*this); }
  void MapJson(JsonMapper& json);
};

// The form of the remote and of the stored list.
struct MiniPopupData {
  std::vector<std::shared_ptr<MiniPopup>> MiniPopups;

  void MapJson(JsonMapper& json);
};

}  // namespace brawnik
