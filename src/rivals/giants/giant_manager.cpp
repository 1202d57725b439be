/*
 * Lays remote tuning over the authored giants at creation, then spawns a giant for a map point
 * when asked and records those that the player passes. The data list and the list of spawned
 * characters run in parallel: an index found in one is used in the other, so spawning has to
 * follow the data order. The stored flags for appearance and defeat are keyed by giantID. The
 * switch isGiantRivalEnable governs both the tuning and the spawning by map points.
 */
#include "rivals/giants/giant_manager.h"

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "core/items/item_kinds.h"
#include "platform/runtime/log.h"
#include "platform/storage/store.h"
#include "rivals/giants/giant_ai_controller.h"
#include "rivals/name_list.h"
#include "services/game/remote_config_manager.h"
#include "services/sdk/remote_config.h"
#include "services/sdk/tolvane.h"

namespace brawnik {
namespace {

// Each remote giant is read over the authored one, so that a member it leaves out keeps its authored value instead
// of falling to nothing: a giant without a cap would never gain, and one without a threshold would never rest.
struct RemoteTuning {
  std::vector<GiantAIData> giants;

  void MapJson(JsonMapper& json) {
    std::vector<RawJson> remote;
    json.Required("allGiantDataArray", remote);
    // Only positions present in both lists are read: with three authored giants and two remote
    // ones the third stays as authored, and a fourth remote one would be ignored.
    for (std::size_t i = 0; i < std::min(giants.size(), remote.size()); ++i) ReadJson(remote[i].text, giants[i]);
  }
};

// Of the remote giant, only its tuning and its body count. A position that names nothing keeps the authored one.
void TakeRemoteTuning(GiantAIData& giant, const GiantAIData& remote) {
  // The whole remote record goes in first, and what must not change is then put back from the
  // authored copy.
  const GiantAIData authored = std::exchange(giant, remote);
  giant.giantInfo.playerName = authored.giantInfo.playerName;

  GameManager& game = *GameManager::instance;
  if (!game.GetItemGroup("LiftObjects")->At(remote.liftingObjectID)) giant.liftingObjectID = authored.liftingObjectID;
  if (!game.GetItemGroup("Hats")->At(remote.hatID)) giant.hatID = authored.hatID;
}

}  // namespace

void GiantManager::OnCreate() {
  Instance = this;
  const RemoteConfigManager& config = *RemoteConfigManager::Instance;
  if (!config.isGiantRivalEnable) return;

  auto& giants = m_AllGiantData.allGiantDataArray;
  // This works on a copy, so a record that fails to load leaves the authored giants untouched.
  RemoteTuning _remoteGiantData{giants};
  if (!config.allGiantStats.empty() && RemoteConfig::GetRecord("giant_rival_stats", _remoteGiantData)) {
    for (std::size_t i = 0; i < giants.size(); ++i) TakeRemoteTuning(giants[i], _remoteGiantData.giants[i]);
  }
  _fakeUserNameList = SplitNames(m_FakeUserNames);
}

void GiantManager::OnFirstFrame() { Log::Info(ToJson(m_AllGiantData)); }

void GiantManager::SpawnGiants(GiantAIData& data, Vec3 position, Quat rotation) {
  const bool firstAppearance = Store::GetInt(data.AppearedKey()) == 0;
  Store::SetInt(data.AppearedKey(), 1);
  if (firstAppearance) {
    // Drawing takes the name out of the list, so a later giant cannot draw the same entry; once
    // the list is empty the authored name stays.
    data.giantInfo.playerName = DrawFrom(_fakeUserNameList, data.giantInfo.playerName);
    // Without this test an empty list would yield an empty string and overwrite the authored flag.
    if (!m_CountryFlagList.empty()) data.countryFlagSprite = GetRandomCountryFlag();
  }

  CharacterController& giant = giantPrefab.Make(Object());
  giant.Object().SetPosition(position);
  giant.Object().SetRotation(rotation);
  allGiantCharacterControllerList.emplace_back(giant);
  giant.LoadPlayer(data.giantInfo, false, &data);

  Unlockable* const object = GameManager::instance->GetItemGroup("LiftObjects")->At(data.liftingObjectID);
  auto& controller = giant.Object().Add<GiantAIController>();
  controller.LoadGiant(dynamic_cast<LiftObjectData*>(object), firstAppearance ? data.startMuscle : data.lastMuscleValue,
                       data);
  controller.SetCharacterCountryFlag();

  if (firstAppearance && Store::GetFloat("High_Score_Muscle") > data.lastMuscleValue) {
    PassGiant(static_cast<int>(allGiantCharacterControllerList.size()) - 1);
  }
}

// The index must be valid in the data list, or at() throws. The flag in memory ends the giant's
// speech at its next test, and the stored one keeps it silent in later runs.
void GiantManager::PassGiant(int giantIndex) {
  GiantAIData& giant = m_AllGiantData.allGiantDataArray.at(giantIndex);
  m_GiantNameText->text = giant.giantInfo.playerName;
  giant.isDefeated = true;
  Store::SetInt(giant.DefeatedKey(), 1);
  Tolvane::Event(
      "giant_passed", GameManager::Level(),
      Params::New().Set("Giant_Index", giantIndex).Set("Current_Muscle", double{GameManager::Player().Muscle()}));
}

void GiantManager::SetVisibleGiants(bool visible) {
  for (const Handle<CharacterController>& giant : allGiantCharacterControllerList) giant->Object().SetShown(visible);
}

std::string GiantManager::GetGiantText() const {
  return m_GiantSpeechArray.empty() ? "" : Random::Pick(m_GiantSpeechArray);
}

std::string GiantManager::GetRandomCountryFlag() { return DrawFrom(m_CountryFlagList); }

void GiantPoint::OnFirstFrame() {
  // A point needs the manager's OnCreate to have run, since it reads Instance and the tuned list.
  if (!RemoteConfigManager::Instance->isGiantRivalEnable) return;
  GiantManager& manager = *GiantManager::Instance;
  manager.SpawnGiants(manager.m_AllGiantData.allGiantDataArray.at(m_GiantData), Object().Position(),
                      Object().Rotation());
}

}  // namespace brawnik
