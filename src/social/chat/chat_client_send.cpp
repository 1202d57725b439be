/*
 * Sends envelopes and keeps those that could not go out. SendMessageAsync builds an envelope and
 * either queues it or hands it to Transmit, which serializes it, sends it and, if asked, waits
 * through an AckWaiter for the matching answer. ReplayPendingMessages takes the queue from the
 * front and passes each entry through Resend back into SendMessageAsync. Sends and the replay
 * share the queue without a lock.
 */
#include <fmt/format.h>

#include "platform/net/guid.h"
#include "social/chat/chat_client.h"

namespace brawnik::social {
namespace {

// Counted from the end of the send, not from its start.
constexpr double kAcknowledgmentSeconds = 10;
// A backlog of 50 messages therefore takes at least 2.5 seconds.
constexpr double kReplayPauseSeconds = 0.05;
// No cap: from the 51st message on, each addition is logged, but nothing is dropped.
constexpr std::size_t kLargeQueue = 50;

std::string Serialize(const ChatEnvelope& envelope) {
  // A payload such as [1] is refused here. One queued while offline gets this check only when it
  // is replayed.
  if (!FromJson<RawJson>(envelope.Payload.text).text.starts_with('{')) throw JsonError("payload: expected an object");
  return ToJson(envelope, kChatJson);
}

// Listens for the acknowledgement of one envelope for as long as it lives.
class AckWaiter : public Tracked {
 public:
  AckWaiter(ChatClient& client, const ChatEnvelope& sent, TaggedLog log) : sent_(sent), log_(log) {
    client.MessageAcknowledged.Connect(*this, [this, log](ChatClient&, const MessageAcknowledgedEventArgs& args) {
      log.Guard("Error in ack handler: ", [&] { Examine(args); });
    });
  }

  Task<AckPayloadWrapper> WaitAsync(CancelToken token) {
    // Ends the wait on whichever comes first, the caller's cancellation or the time limit.
    const CancelSource limit(token);
    limit.CancelAfter(kAcknowledgmentSeconds);
    try {
      const AckPayloadWrapper ack = co_await WithCancellation(arrived_.GetTask(), limit.Token());
      log_.Info("Successfully received ack for message ID: " + sent_.Id);
      co_return ack;
    } catch (const Cancelled&) {
      // Both causes arrive as Cancelled; the caller's own token tells them apart.
      if (token.IsCancelled()) throw;
      log_.Error("Acknowledgment timed out for message ID: " + sent_.Id);
      throw AcknowledgmentTimeout();
    }
  }

 private:
  void Examine(const MessageAcknowledgedEventArgs& args) const {
    log_.Info(fmt::format("Received ack for channel {}, client message ID: {}, message ID: {}", args.ChannelId,
                          args.AckInfo.SourceEventId, sent_.Id));
    // Each waiter hears the acknowledgements of all sends, so both the channel and the id must
    // match.
    if (args.ChannelId == sent_.Channel && args.AckInfo.SourceEventId == sent_.Id) arrived_.Complete(args.AckInfo);
  }

  // Only a reference: the envelope must outlive the waiter. Transmit ensures it by holding its own
  // copy.
  const ChatEnvelope& sent_;
  TaggedLog log_;
  Completion<AckPayloadWrapper> arrived_;
};

}  // namespace

Task<ChatClient::Ack> ChatClient::SendMessageAsync(std::string channelId, std::string messageType, RawJson payload,
                                                   bool waitForAck, CancelToken cancellationToken) {
  Require(!channelId.empty(), "channelId");
  Require(!messageType.empty(), "messageType");
  Require(!payload.text.empty(), "payload");
  // Each call makes a new id, so a replayed message goes out under a different one than it was
  // queued with.
  const ChatEnvelope envelope{.Id = NewGuid(), .Type = messageType, .Channel = channelId, .Payload = payload};
  if (ConnectionState() != WebSocketState::Open) {
    QueueUntilOpen(envelope);
    co_return std::nullopt;
  }

  // To be called inside a catch block, as it describes the failure being handled.
  const auto reportSendFailure = [this] {
    kLog.Failure("Failed to send message - ");
    RaiseError("Send Error", FailureMessage());
  };
  try {
    co_return co_await Transmit(envelope, waitForAck, cancellationToken);
  } catch (const JsonError&) {
    kLog.Failure("JSON Serialization Error - ");
    RaiseError("Serialization Error", FailureMessage());
    throw;
  } catch (const AcknowledgmentTimeout&) {
    // The text has already gone out, so queueing it again could deliver it twice.
    kLog.Error("Timeout waiting for acknowledgment for message ID: " + envelope.Id);
    throw;
  } catch (const Cancelled&) {
    reportSendFailure();
    throw;
  } catch (...) {
    reportSendFailure();
    // The caller sees a failure although the message is kept, so sending it again would put it out
    // twice.
    _pendingMessages.push_back(envelope);
    throw;
  }
}

void ChatClient::QueueUntilOpen(ChatEnvelope envelope) {
  kLog.Info("WebSocket not open, message queued: " + envelope.Type + " to " + envelope.Channel);
  _pendingMessages.push_back(std::move(envelope));
  if (_pendingMessages.size() > kLargeQueue) {
    kLog.Info(fmt::format("Pending messages queue is large: {} messages", _pendingMessages.size()));
  }
  // While the connection is opening or closing, the message is queued without an error event.
  if (ConnectionState() == WebSocketState::Closed) {
    RaiseError("Send Error", "Not connected to the server. Message queued for delivery after reconnection.");
  }
}

Task<ChatClient::Ack> ChatClient::Transmit(ChatEnvelope envelope, bool waitForAck, CancelToken token) {
  const std::string text = Serialize(envelope);
  kLog.Info("Sending " + envelope.Type + " to " + envelope.Channel + " with ID: " + envelope.Id);

  // The answer may arrive before the send is reported as done.
  std::optional<AckWaiter> waiter;
  if (waitForAck) waiter.emplace(*this, envelope, kLog);
  // The token does not reach the send itself; it can only end the wait for the acknowledgement.
  co_await _webSocketClient->SendTextAsync(text);
  if (!waiter) co_return std::nullopt;
  co_return co_await waiter->WaitAsync(token);
}

void ChatClient::ProcessPendingMessages() {
  // An opening during a replay must not start a second one, as both would draw on the same queue.
  if (!_processingPendingMessages) ReplayPendingMessages().Forget();
}

Task<> ChatClient::ReplayPendingMessages() {
  _processingPendingMessages = true;
  try {
    // While the connection is down the queue waits as it is: the next opening starts the replay again.
    while (!_pendingMessages.empty() && ConnectionState() == WebSocketState::Open) {
      const ChatEnvelope next = std::move(_pendingMessages.front());
      // Removed before the send, because a failed send appends its own copy.
      _pendingMessages.pop_front();
      const bool goOn = co_await Resend(next);
      if (!goOn) break;
      co_await Seconds(kReplayPauseSeconds);
    }
  } catch (...) {
    kLog.Failure("Error processing pending messages: ");
  }
  // Reached after a failure as well; a flag left set would block every later replay.
  _processingPendingMessages = false;
}

// False when the send was cancelled. A message that could not be sent is in the queue again either way.
Task<bool> ChatClient::Resend(ChatEnvelope envelope) {
  kLog.Info("Sending queued message: " + envelope.Type + " to " + envelope.Channel);
  const Task<Ack> send = SendMessageAsync(envelope.Channel, envelope.Type, envelope.Payload, /*waitForAck=*/false);
  try {
    co_await send;
  } catch (const Cancelled&) {
    // SendMessageAsync does not queue a cancelled message, so it is put back here, at the end of
    // the queue.
    _pendingMessages.push_back(envelope);
    co_return false;
  } catch (...) {
    // SendMessageAsync has already queued the message again, unless its payload could not be
    // serialized; that one is dropped.
    kLog.Failure("Error sending queued message: ");
  }
  co_return true;
}

}  // namespace brawnik::social
