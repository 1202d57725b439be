#include "social/chat/team_chats.h"

#include <utility>

#include "social/chat/tolvane_chat.h"
#include "social/core/failure_policy.h"
#include "social/team/team_manager.h"

namespace brawnik::social {

Task<Handle<TeamChatManager>> TeamChats::GetCurrentAsync() {
  while (_isInitializing) co_await NextFrame();
  _isInitializing = true;
  const auto lookup = OrNeutral(LookUp(), TeamChatManager::kLog, "Error in GetCurrentTeamChatAsync: ");
  const Handle<TeamChatManager> manager = co_await lookup;
  _isInitializing = false;
  co_return manager;
}

Task<Handle<TeamChatManager>> TeamChats::LookUp() {
  if (!TolvaneChat::IsInitialized()) co_await TolvaneChat::ConnectAsync();
  const std::string teamId = co_await TeamManager::GetMyTeamId();
  // A player who left and came back has to announce the channel anew.
  if (std::exchange(_teamId, teamId) != teamId) _instance = nullptr;
  if (_teamId.empty()) {
    TeamChatManager::kLog.Info("Player is not in a team");
    co_return nullptr;
  }
  if (!_instance || !_instance->_isInitialized) _instance = co_await GetTeamChatAsync();
  co_return _instance;
}

Task<Handle<TeamChatManager>> TeamChats::GetTeamChatAsync() {
  try {
    if (!TolvaneChat::Client()) throw std::logic_error("There is no chat client");
    TeamChatManager& manager = *managers_.emplace_back(new TeamChatManager(*this, *TolvaneChat::Client()));
    co_await manager.InitializeChannelAsync();
    co_return manager;
  } catch (...) {
    TeamChatManager::kLog.Failure("Error creating team chat manager: ");
    throw;
  }
}

}  // namespace brawnik::social
