#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime/cancellation.h"
#include "social/chat/chat_message_list.h"
#include "social/chat/chat_protocol.h"
#include "social/core/tagged_log.h"

namespace brawnik::social {

class ChatClient;
class TeamChats;
struct Team;

// The chat of one team, as a host uses it. The runtime owns every manager, and one that has been replaced goes on
// serving its channel. Problems reach the host through OnError; a task fails only with Cancelled.
class TeamChatManager : public Tracked {
 public:
  template <class Message>
  using MessageEvent = Signal<const std::shared_ptr<Message>&>;

  // Connects the chat on first need and announces the local player's team on it. Empty when there is no team.
  static Task<Handle<TeamChatManager>> GetCurrentTeamChatAsync();

  // One page, followed by the pending join requests when the local player leads the team. It raises no events, is
  // empty while another page is loading, and is cancelled when the server has not answered within ten seconds.
  Task<std::vector<ChatMessageRef>> GetHistoryAsync(int limit = 100, std::optional<std::string> fromMessageId = "",
                                                    CancelToken cancellationToken = {});
  // Each ends with the server's acknowledgement. What was sent comes back as an event like anybody else's message.
  Task<> SendTextMessageAsync(std::string text, CancelToken cancellationToken = {});
  Task<> RequestHelpAsync(int requested, CancelToken cancellationToken = {});
  Task<> SendHelpAsync(std::string targetMessageId, CancelToken cancellationToken = {});

  MessageEvent<ChatMessage> OnNewMessage;
  MessageEvent<ChatMessage> OnMessageUpdate;
  MessageEvent<ChatMessage> OnMessageDelete;
  Signal<bool> OnChatAvailableStatusChanged;
  Signal<const std::string& /*title*/, const std::string& /*message*/> OnError;
  // These follow OnNewMessage or OnMessageUpdate.
  MessageEvent<TextMessage> OnTextMessageReceived;
  MessageEvent<HelpMessage> OnHelpMessageReceived;
  MessageEvent<RewardMessage> OnRewardMessageReceived;
  MessageEvent<JoinRequestMessage> OnJoinRequestMessageReceived;
  MessageEvent<JoinAcceptMessage> OnJoinAcceptMessageReceived;
  MessageEvent<JoinRejectMessage> OnJoinRejectMessageReceived;
  // Somebody was kicked, not necessarily the local player.
  Signal<> OnPlayerKicked;

 private:
  friend class TeamChats;
  struct Request;

  static constexpr TaggedLog kLog{"TeamChatManager"};

  TeamChatManager(const TeamChats& chats, ChatClient& client);
  TeamChatManager(const TeamChatManager&) = delete;

  Task<> InitializeChannelAsync();
  Task<> AnnounceChannel();
  void HandleTolvaneChatConnectionStatus(bool isConnected);
  void HandleConnectionStatusChanged(bool isConnected);
  bool IsConnected() const;
  // Reports the error when it is not.
  bool CheckConnected();
  // For use inside the host's tasks, which a handler that throws must not fail.
  void ReportError(const std::string& title, const std::string& message) { OnError.RaiseGuarded(title, message); }
  // Mostly raised from inside the chat client's status event, whose later listeners (the other channels, a connect
  // that waits for the status) must hear of the change even when a handler of the host fails.
  void ReportAvailability(bool available) const {
    _chatContextKey.Guard("Error in OnChatAvailableStatusChanged handler: ",
                          [&] { OnChatAvailableStatusChanged(available); });
  }

  // team_chat_manager_send.cpp
  Task<> Send(Request request, CancelToken token);
  void MarkHelped(const std::string& messageId);

  // team_chat_manager_receive.cpp
  void ListenToChannel(ChatClient& client);
  void HandleMessageCreated(const MessageContentPayload& record);
  void HandleMembershipNotice(const std::optional<MemberActionData>& notice, void (*raiseTeamEvent)());
  void HandleMessageUpdated(const MessageContentPayload& record);
  void HandleMessageDeleted(const DeletedMessagePayload& deletion);
  void RaiseByClass(const ChatMessageRef& message);
  ChatMessageRef ConvertPayloadToChatMessage(const MessageContentPayload& record) const;
  void MarkIfHelped(ChatMessage& message) const;

  // team_chat_manager_history.cpp
  Task<std::vector<ChatMessageRef>> LoadHistory(HistoryRequestPayload request, CancelToken token);
  std::vector<ChatMessageRef> ConvertPage(const HistoryDeliveredPayload& history) const;
  Task<std::vector<ChatMessageRef>> GetJoinRequestsInParallel();
  Task<> RefreshJoinRequestsAsync();
  bool IsLedByMe(const Team& team) const;

  const TeamChats& chats_;
  const std::string _socialId;
  const std::string _channelId;
  const TaggedLog _chatContextKey{_channelId};  // The manager's own lines go out under the channel's name.
  ChatMessageList _messages;
  std::set<std::string> _helpedMessageIds;
  bool _isInitialized = false;  // The channel has been announced on the current connection.
  bool _isInitializingChannel = false;
  bool _isLoadingHistory = false;
};

}  // namespace brawnik::social
