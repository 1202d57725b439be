#pragma once

#include <string>
#include <vector>

#include "platform/scene/template.h"
#include "platform/ui/text.h"
#include "rivals/giants/giant_ai_data.h"

namespace brawnik {

// Tunes the rival giants, puts them on the map and keeps track of those that the player has outgrown.
// It must be created after the game manager.
class GiantManager : public Component {
 public:
  struct AllGiantData {
    std::vector<GiantAIData> allGiantDataArray;

    void MapJson(JsonMapper& json) { json.Required("allGiantDataArray", allGiantDataArray); }
  };

  static inline Handle<GiantManager> Instance;

  // `giantData` is one of m_AllGiantData; they are spawned in that order.
  void SpawnGiants(GiantAIData& giantData, Vec3 position, Quat rotation);
  void PassGiant(int giantIndex);
  void SetVisibleGiants(bool visible);
  std::string GetGiantText() const;
  // Each flag is given once; empty when none is left.
  std::string GetRandomCountryFlag();

  std::vector<Handle<CharacterController>> allGiantCharacterControllerList;
  AllGiantData m_AllGiantData;
  Template<CharacterController> giantPrefab;
  std::string m_FakeUserNames;  // one a line
  Handle<ui::Text> m_GiantNameText;
  std::vector<std::string> m_GiantSpeechArray;
  std::vector<std::string> m_CountryFlagList;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  std::vector<std::string> _fakeUserNameList;
};

// The place on the map of one giant.
class GiantPoint : public Component {
 public:
  explicit GiantPoint(std::size_t giant) : m_GiantData(giant) {}

 private:
  void OnFirstFrame() override;

  std::size_t m_GiantData;  // its position in the manager's list
};

}  // namespace brawnik
