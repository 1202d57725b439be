#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/runtime/cancellation.h"
#include "social/chat/chat_events.h"
#include "social/chat/web_socket_client.h"
#include "social/core/tagged_log.h"

namespace brawnik::social {

struct AcknowledgmentTimeout : std::runtime_error {
  AcknowledgmentTimeout() : std::runtime_error("Server acknowledgment timed out") {}
};

// Speaks the chat protocol over the transport that it owns: sends envelopes and waits for their acknowledgement, keeps
// what could not be sent until the connection opens, and turns what arrives into events. It knows no channels.
// An empty argument fails a task with std::invalid_argument.
class ChatClient : public Tracked {
 public:
  template <class Args>
  using Event = Signal<ChatClient&, const Args&>;
  using Ack = std::optional<AckPayloadWrapper>;

  explicit ChatClient(std::unique_ptr<IWebSocketClient> webSocketClient);
  ~ChatClient() { Dispose(); }
  void Dispose();

  WebSocketState ConnectionState() const { return _webSocketClient->State(); }
  // The reason of the status change that a disconnect of an open connection raises.
  static constexpr const char* ClosedByClient = "Client closed connection";

  // Ends with the attempt, whose success shows in ConnectionState.
  Task<> ConnectAsync(std::string url, std::string authToken);
  // Also ends an attempt under way.
  Task<> DisconnectAsync();

  // Empty without `waitForAck`, and when the connection is not open and the message was queued. A failed send is
  // queued as well; one that timed out or was cancelled is not.
  Task<Ack> SendMessageAsync(std::string channelId, std::string messageType, RawJson payload, bool waitForAck,
                             CancelToken cancellationToken = {});
  template <class Payload>
  Task<Ack> SendMessageAsync(const std::string& channelId, const std::string& messageType, const Payload& payload,
                             bool waitForAck, const CancelToken& cancellationToken = {}) {
    return SendMessageAsync(channelId, messageType, RawJson{ToJson(payload, kChatJson)}, waitForAck, cancellationToken);
  }
  // Replays the queue in the background, as every opening of the connection does.
  void ProcessPendingMessages();

  Event<ConnectionStatusEventArgs> ConnectionStatusChanged;
  Event<ErrorEventArgs> ErrorOccurred;
  Event<MessageCreatedEventArgs> MessageCreated;
  Event<MessageUpdatedEventArgs> MessageUpdated;
  Event<MessageDeletedEventArgs> MessageDeleted;
  Event<HistoryReceivedEventArgs> HistoryReceived;
  Event<MessageAcknowledgedEventArgs> MessageAcknowledged;
  Event<RequestDeniedEventArgs> RequestDenied;

 private:
  static constexpr TaggedLog kLog{"ChatClient"};

  static void Require(bool given, const std::string& argument);
  bool IsClosedOrClosing() const;
  void RaiseStatus(bool isConnected, const std::string& reason);
  void RaiseError(const std::string& title, const std::string& message);

  // chat_client_send.cpp
  void QueueUntilOpen(ChatEnvelope envelope);
  Task<Ack> Transmit(ChatEnvelope envelope, bool waitForAck, CancelToken token);
  Task<> ReplayPendingMessages();
  Task<bool> Resend(ChatEnvelope envelope);

  // chat_client_receive.cpp
  void HandleMessage(const std::string& bytes);
  void HandleEnvelope(const std::optional<IncomingMessageWrapper>& envelope);
  void Dispatch(const IncomingMessageWrapper& envelope);
  void HandleAcknowledgement(const MessageAcknowledgedEventArgs& args);
  static HistoryDeliveredPayload ReadHistory(const RawJson& payload);

  std::unique_ptr<IWebSocketClient> _webSocketClient;
  std::deque<ChatEnvelope> _pendingMessages;
  bool _processingPendingMessages = false;
  bool _disposed = false;
};

}  // namespace brawnik::social
