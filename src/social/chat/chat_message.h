// The messages of a team's chat, one class for each kind. The manager and the host share them by pointer, so a
// message that the player helps is marked for both.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "social/chat/message_content_payload.h"
#include "social/team/team_member.h"

namespace brawnik::social {

enum class ChatMessageType { TEXT, HELP, REWARD, JOIN_REQUEST, JOIN_ACCEPT, TEAM_UPDATES, JOIN_REJECT, KICK };

struct ChatMessage {
  virtual ~ChatMessage() = default;

  // Null when the message is of another class.
  template <class Message>
  Message* As() {
    return dynamic_cast<Message*>(this);
  }

  std::string ID;
  TeamMember Sender;  // Only id, name and profilePicture are known.
  ChatMessageType Type;
  std::int64_t CreatedAt = 0;
  std::int64_t UpdatedAt = 0;

 protected:
  explicit ChatMessage(ChatMessageType type) : Type(type) {}
};

using ChatMessageRef = std::shared_ptr<ChatMessage>;

struct TextMessage : ChatMessage {
  TextMessage() : ChatMessage(ChatMessageType::TEXT) {}

  std::string Text;
};

struct HelpMessage : ChatMessage {
  explicit HelpMessage(int requestedAmount) : ChatMessage(ChatMessageType::HELP), Max(requestedAmount) {}
  void Help() { IsHelpedByMe = true; }

  int Max;
  int Received = 0;
  std::vector<std::string> Senders;
  bool IsHelpedByMe = false;
};

struct RewardMessage : ChatMessage, RewardData {
  explicit RewardMessage(RewardData data = {}) : ChatMessage(ChatMessageType::REWARD), RewardData(std::move(data)) {}
};

struct JoinRequestMessage : ChatMessage {
  JoinRequestMessage() : ChatMessage(ChatMessageType::JOIN_REQUEST) {}

  std::string RequestingSocialId;
  std::string RequestingPlayerName;
  std::string RequestingProfilePicture;
};

template <ChatMessageType Kind>
struct MemberActionMessage : ChatMessage, MemberActionData {
  explicit MemberActionMessage(MemberActionData data = {}) : ChatMessage(Kind), MemberActionData(std::move(data)) {}
};

using JoinAcceptMessage = MemberActionMessage<ChatMessageType::JOIN_ACCEPT>;
using JoinRejectMessage = MemberActionMessage<ChatMessageType::JOIN_REJECT>;
using KickMessage = MemberActionMessage<ChatMessageType::KICK>;

// Null for a record of an unknown type, or without the content that its type names.
ChatMessageRef MessageFromRecord(const MessageContentPayload& record);

// The entry that stands for a pending join request. Its id and times are the present moment's.
std::shared_ptr<JoinRequestMessage> MessageFromJoinRequest(const TeamMember& request);

}  // namespace brawnik::social
