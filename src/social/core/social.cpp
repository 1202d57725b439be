/*
 * Forwards the host's calls to SocialInternal and turns the outcome of the start into the two
 * public callbacks. Init must come first for the stored profile to be refreshed from the backend;
 * GetPlayer without an id only reads what is stored.
 */
#include "social/core/social.h"

#include "platform/runtime/runtime.h"
#include "services/sdk/remote_config.h"
#include "social/chat/team_chat_manager.h"
#include "social/core/social_internal.h"

namespace brawnik::social {

Social& Social::Instance() { return Service<Social>(); }

Social::Social() : _socialInternal(std::make_unique<SocialInternal>()) {}

// Defined here because the unique_ptr can only delete SocialInternal where that type is complete.
Social::~Social() = default;

// Both callbacks are called as copies, because a host may replace one from inside it.
void Social::Init(const social::SocialConfig& socialConfig) {
  // The callbacks are read when the start ends, so one assigned after Init is still heard.
  _socialInternal->Init(
      socialConfig, [this] { HandleStarted(); },
      [this](const std::string& error) { CallIfSet(ErrorCallback{OnInitializeFailedCallback}, error); });
}

void Social::HandleStarted() {
  // The chat request is started before the host hears of the start, and its outcome is not waited
  // for.
  if (RemoteConfig::GetBool("tolvane_chat_enabled", false)) TeamChatManager::GetCurrentTeamChatAsync().Forget();
  CallIfSet(Callback<>{OnInitializeCallback});
}

const SocialConfig& Social::SocialConfig() const { return _socialInternal->SocialConfig(); }

Player Social::GetPlayer() { return _socialInternal->GetPlayer(); }

void Social::GetPlayer(const std::string& socialId, Callback<Player> response, ErrorCallback onFailed,
                       ErrorCallback onError) {
  _socialInternal->GetPlayer(socialId, response, onFailed, onError);
}

void Social::UpdatePlayer(const Player& newPlayer, Callback<> onSuccess, ErrorCallback onFailed,
                          ErrorCallback onError) {
  _socialInternal->UpdatePlayer(newPlayer, onSuccess, onFailed, onError);
}

}  // namespace brawnik::social
