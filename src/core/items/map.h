#pragma once

#include <string>
#include <vector>

#include "core/items/item_group.h"
#include "platform/scene/component.h"

namespace brawnik {

struct PowerupClass;

// What a map's save, its remote values and its file under assets/ have in common.
struct MapRecord {
  struct ObjectSkipOfferData {
    int OfferNumber = 0;
    int ShowAfterItemUnlocked = 0;  // a position in the list of lift objects
    float Timer = 0;
    bool MoneyHalvedToNextObject = false;
    bool offered = false;

    void MapJson(JsonMapper& json);
  };

  struct PowerupOfferData {
    std::string PowerupName;
    int OfferNumber = 0;
    int ShowAfterItemUnlocked = 0;
    bool offered = false;

    // The entry of the boost catalogue that it names, or null.
    std::shared_ptr<PowerupClass> connectedPowerup() const;
    void MapJson(JsonMapper& json);
  };

  std::string MapName;
  brawnik::ItemGroup ItemGroup;
  std::vector<ObjectSkipOfferData> ObjectSkipOffers;
  std::vector<PowerupOfferData> PowerupOffers;

  void MapJson(JsonMapper& json);
};

// The place where the player lifts: its scenery, its lift objects, whose highest is the player's level, and its offers.
class Map : public Component, public MapRecord {
 public:
  // Makes the player's character, then applies the remote values and the save.
  void Init();
  void LoadMapSave();
  void SaveMap() const;
  void SaveGroupAction(brawnik::ItemGroup&) const { SaveMap(); }

  Handle<SceneObject> Environment, SpawnPoint;
  int version = 0;  // of the remote map data

 private:
  void LoadRemote();
  // False when there is no old save, or it is damaged.
  bool ConvertOldWeightSave();
  void ConvertOldOfferSave();
  void Restore(const MapRecord& saved);
  void MarkOffered(int offerNumber, bool offered);
};

}  // namespace brawnik
