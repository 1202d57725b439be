/*
 * Maps an entry's stored fields to JSON; the key strings are the saved format, so renaming one
 * loses what was stored under it.
 */
#include "rivals/powerups/powerup_class.h"

#include "platform/storage/json.h"

namespace brawnik {

void PowerupClass::MapJson(JsonMapper& json) {
  json("powerupName", powerupName);
  json("usedAmount", usedAmount);
  json("freeUsedAmount", freeUsedAmount);
  json("description", description);
  json("timer", timer);
  json("freeGive", freeGive);
  json("popupShowed", popupShowed);
}

}  // namespace brawnik
