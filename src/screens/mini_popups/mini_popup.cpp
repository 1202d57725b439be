/*
 * Maps the popup cards and their list to JSON by key. PopupPowerup and PopupColor are not mapped,
 * so a freshly read card has only their defaults.
 */
#include "screens/mini_popups/mini_popup.h"

#include "platform/storage/json.h"

namespace brawnik {

void MiniPopup::MapJson(JsonMapper& json) {
  // Stored lists carry these keys, so a renamed key would no longer match its saved value.
  json("PopupID", PopupID);
  json("PopupText", PopupText);
  json("PopupShowTime", PopupShowTime);
  json("isRepeatable", isRepeatable);
  json("isShown", isShown);
  json("variant", variant);
  json("ShowAfterItemUnlock", ShowAfterItemUnlock);
  json("ShowAfterItemUnlockList", ShowAfterItemUnlockList);
  json("canGrabbedOnce", canGrabbedOnce);
  json("Grabbed", Grabbed);
  json("PopupUnlockLevel", PopupUnlockLevel);
  json("ShowedTimes", ShowedTimes);
  json("GrabbedTimes", GrabbedTimes);
  json("PowerupTimer", PowerupTimer);
}

void MiniPopupData::MapJson(JsonMapper& json) { json.Required("MiniPopups", MiniPopups); }

}  // namespace brawnik
