/*
 * Keeps one channel's messages in two maps and holds each id unique across both: lookups and
 * removals cover the pair, and Add asks Find before the message's class decides the map.
 */
#include "social/chat/chat_message_list.h"

#include <utility>

namespace brawnik::social {

ChatMessageRef ChatMessageList::Find(const std::string& id) const {
  for (const ById* group : {&conversation_, &joinRequests_}) {
    if (const auto found = group->find(id); found != group->end()) return found->second;
  }
  return nullptr;
}

ChatMessageRef ChatMessageList::Remove(const std::string& id) {
  ChatMessageRef removed = Find(id);
  conversation_.erase(id);
  joinRequests_.erase(id);
  return removed;
}

bool ChatMessageList::Add(ChatMessageRef message) {
  if (Find(message->ID)) return false;
  ById& group = message->As<JoinRequestMessage>() ? joinRequests_ : conversation_;
  group.emplace(message->ID, message);
  return true;
}

void ChatMessageList::AddOrReplace(ChatMessageRef message) {
  // Clearing both maps lets a message of another class take over the id.
  Remove(message->ID);
  Add(std::move(message));
}

std::set<std::string> ChatMessageList::RemoveJoinRequests() {
  std::set<std::string> requesters;
  // The cast cannot give null, as Add puts only join requests in this map.
  for (const auto& [id, message] : std::exchange(joinRequests_, {})) {
    requesters.insert(message->As<JoinRequestMessage>()->RequestingSocialId);
  }
  return requesters;
}

}  // namespace brawnik::social
