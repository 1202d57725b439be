/*
 * Gets the player's profile settled, either through the panel or, when a remote switch is off,
 * without it. Both ways end in StoreProfile, which saves the profile, marks the character as
 * loaded, hides the panel and enables the HUD.
 */
#include "screens/creator/character_creator.h"

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "platform/runtime/log.h"
#include "platform/storage/records.h"
#include "platform/ui/canvas.h"
#include "screens/hub/ui_manager.h"
#include "services/sdk/remote_config.h"
#include "services/sdk/tolvane.h"

namespace brawnik {

void CharacterCreator::Show() {
  characterCreationEnabled = RemoteConfig::GetBool("Character Creation Enabled", true);
  // Skipping the panel must still go through StoreProfile, or the HUD would not be enabled here.
  if (!characterCreationEnabled) return StoreProfile("");
  Object().Show();
}

void CharacterCreator::ChangeGender(int gender) {
  // StoreProfile saves this same playerInfo, so the choice is stored when the player accepts.
  GameManager::instance->playerCharacter->playerInfo.characterGender = gender;
  GameManager::Player().SetCharacterGender(true, nullptr);
}

void CharacterCreator::Accept() {
  StoreProfile("Player");
  const CharacterController& player = GameManager::Player();
  Tolvane::Event(player.SellectedGender == &player.Female ? "Gender_Female" : "Gender_Male", 0);
}

void CharacterCreator::StoreProfile(const std::string& nameWhenEmpty) {
  PlayerInfo& profile = GameManager::instance->playerCharacter->playerInfo;
  profile.playerName = UsernameField->text.empty() ? nameWhenEmpty : UsernameField->text;
  Log::Info(ToJson(profile));
  SaveRecord("PlayerInfo", profile);

  GameManager::instance->CharacterLoaded = true;
  Object().Hide();
  UIManager::instance->IngameCanvas->SetEnabled(true);
}

}  // namespace brawnik
