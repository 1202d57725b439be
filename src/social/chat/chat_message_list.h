#pragma once

#include <map>
#include <set>
#include <string>

#include "social/chat/chat_message.h"

namespace brawnik::social {

// The messages known of one channel, one for each id, with the join requests kept after the others.
// Both groups stay in the order of their ids, so no operation on one message walks or sorts the list.
class ChatMessageList {
 public:
  // Null for an unknown id.
  ChatMessageRef Find(const std::string& id) const;
  ChatMessageRef Remove(const std::string& id);

  // False, and no change, when the id is taken.
  bool Add(ChatMessageRef message);
  void AddOrReplace(ChatMessageRef message);

  // Answers the social ids of the players who had asked.
  std::set<std::string> RemoveJoinRequests();

 private:
  using ById = std::map<std::string, ChatMessageRef>;

  ById conversation_;
  ById joinRequests_;
};

}  // namespace brawnik::social
