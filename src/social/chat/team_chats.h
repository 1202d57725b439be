#pragma once

#include <memory>
#include <string>
#include <vector>

#include "social/chat/team_chat_manager.h"

namespace brawnik::social {

// The service behind TeamChatManager::GetCurrentTeamChatAsync. It owns the managers and knows the current one.
class TeamChats : public Tracked {
 public:
  // One call at a time; a second one waits.
  Task<Handle<TeamChatManager>> GetCurrentAsync();

  // As of the last lookup.
  const std::string& TeamId() const { return _teamId; }
  std::string ChannelId() const { return "team_" + _teamId; }

 private:
  Task<Handle<TeamChatManager>> LookUp();
  Task<Handle<TeamChatManager>> GetTeamChatAsync();

  std::string _teamId;
  bool _isInitializing = false;
  Handle<TeamChatManager> _instance;
  std::vector<std::unique_ptr<TeamChatManager>> managers_;
};

}  // namespace brawnik::social
