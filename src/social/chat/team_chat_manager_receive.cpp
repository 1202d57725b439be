#include "services/sdk/utils.h"
#include "social/chat/chat_client.h"
#include "social/chat/team_chat_manager.h"
#include "social/team/team_service.h"

namespace brawnik::social {
namespace {

template <class Message>
void RaiseIfOfClass(const TeamChatManager::MessageEvent<Message>& event, const ChatMessageRef& message) {
  if (const auto typed = std::dynamic_pointer_cast<Message>(message)) event(typed);
}

}  // namespace

void TeamChatManager::ListenToChannel(ChatClient& client) {
  const auto listen = [this](auto& event, const char* errorText, auto handle) {
    event.Connect(*this, [this, errorText, handle](ChatClient&, const auto& args) {
      if (args.ChannelId == _channelId) _chatContextKey.Guard(errorText, [&] { handle(args); });
    });
  };
  listen(client.MessageCreated,
         "Error handling message created: ", [this](const auto& args) { HandleMessageCreated(args.Message); });
  listen(client.MessageUpdated,
         "Error handling message updated: ", [this](const auto& args) { HandleMessageUpdated(args.Message); });
  listen(client.MessageDeleted,
         "Error handling message deleted: ", [this](const auto& args) { HandleMessageDeleted(args.DeletionInfo); });
  client.RequestDenied.Connect(*this, [this](ChatClient&, const RequestDeniedEventArgs& args) {
    if (args.ChannelId == _channelId) OnError("Request Denied", args.DenialInfo.Reason);
  });
}

void TeamChatManager::HandleMessageCreated(const MessageContentPayload& record) {
  const std::string type = Utils::ToLower(record.PayloadType);
  if (type == "kick") {
    OnPlayerKicked();
    return HandleMembershipNotice(record.SpecificPayload.Kick, TeamService::TriggerTeamLeft);
  }
  if (type == "join_request") return RefreshJoinRequestsAsync().Forget();
  if (type == "join_accept") {
    return HandleMembershipNotice(record.SpecificPayload.JoinAccept, TeamService::TriggerTeamJoined);
  }

  const ChatMessageRef message = ConvertPayloadToChatMessage(record);
  if (!message || !_messages.Add(message)) return;
  OnNewMessage(message);
  RaiseByClass(message);
  if (message->Type == ChatMessageType::JOIN_REJECT) RefreshJoinRequestsAsync().Forget();
}

// The team events speak of the local player's own membership. A notice about another member leaves that as it was,
// but the team has changed: the leader's entries for pending requests are brought up to date instead.
void TeamChatManager::HandleMembershipNotice(const std::optional<MemberActionData>& notice, void (*raiseTeamEvent)()) {
  const std::string target = notice ? notice->TargetSocialId : "";
  if (target.empty() || target == _socialId) return raiseTeamEvent();
  RefreshJoinRequestsAsync().Forget();
}

void TeamChatManager::HandleMessageUpdated(const MessageContentPayload& record) {
  _chatContextKey.Info("Message updated: " + record.Id);
  const ChatMessageRef message = ConvertPayloadToChatMessage(record);
  if (!message) return;
  _messages.AddOrReplace(message);
  OnMessageUpdate(message);
  RaiseByClass(message);
}

void TeamChatManager::HandleMessageDeleted(const DeletedMessagePayload& deletion) {
  _chatContextKey.Info("Message deleted: " + deletion.Id);
  if (const ChatMessageRef removed = _messages.Remove(deletion.Id)) OnMessageDelete(removed);
}

void TeamChatManager::RaiseByClass(const ChatMessageRef& message) {
  RaiseIfOfClass(OnTextMessageReceived, message);
  RaiseIfOfClass(OnHelpMessageReceived, message);
  RaiseIfOfClass(OnRewardMessageReceived, message);
  RaiseIfOfClass(OnJoinRequestMessageReceived, message);
  RaiseIfOfClass(OnJoinAcceptMessageReceived, message);
  RaiseIfOfClass(OnJoinRejectMessageReceived, message);
}

ChatMessageRef TeamChatManager::ConvertPayloadToChatMessage(const MessageContentPayload& record) const {
  ChatMessageRef message;
  _chatContextKey.Guard("Error converting payload to chat message: ", [&] { message = MessageFromRecord(record); });
  if (message) MarkIfHelped(*message);
  return message;
}

void TeamChatManager::MarkIfHelped(ChatMessage& message) const {
  HelpMessage* const request = message.As<HelpMessage>();
  if (request && _helpedMessageIds.contains(request->ID)) request->Help();
}

}  // namespace brawnik::social
