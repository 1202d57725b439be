/*
 * Turns what arrives on the socket into the client's events. HandleMessage checks and parses the
 * bytes, HandleEnvelope demands a type and a channel, and Dispatch picks the event by type.
 * Acknowledgements take one more step, because a history page travels inside one. Failures are
 * held at the smallest level, be it a history record, an envelope or a whole message, so that
 * later traffic is still handled.
 */
#include <fmt/format.h>

#include "services/sdk/utils.h"
#include "social/chat/chat_client.h"
#include "social/chat/chat_text.h"

namespace brawnik::social {
namespace {

std::string FirstBytes(std::string_view bytes) {
  // Unsigned bytes make the format print numbers rather than characters: a message that begins
  // with {"a is logged as 7B-22-61 and so on.
  const std::vector<unsigned char> first(bytes.begin(), bytes.begin() + std::min<std::size_t>(bytes.size(), 10));
  return fmt::format("{:02X}", fmt::join(first, "-"));
}

// Reads `payload` as the model that `Args` holds beside its channel. Without a payload there is no event.
template <class Args, class Handler>
void Convert(const std::string& channel, const RawJson& payload, Handler handle) {
  if (payload.text.empty()) return;
  Args args;
  // The binding goes by position, so `Args` must have exactly two members, the channel first.
  // ReadJson then fills the model in place.
  auto& [channelId, model] = args;
  channelId = channel;
  ReadJson(payload.text, model);
  handle(args);
}

// Created and updated messages share one argument type, so the event handed in is all that tells
// them apart.
template <class Args>
void Raise(ChatClient& client, const ChatClient::Event<Args>& event, const std::string& channel,
           const RawJson& payload) {
  Convert<Args>(channel, payload, [&](const Args& args) { event(client, args); });
}

// A history page as it came, each record still as text.
struct HistoryPageText {
  std::vector<RawJson> Messages;
  bool HasMore = false;

  void MapJson(JsonMapper& json) {
    json("messages", Messages);
    json("has_more", HasMore);
  }
};

}  // namespace

// A record that cannot be read is left out with a line of its own: it must not hide the rest of the page.
HistoryDeliveredPayload ChatClient::ReadHistory(const RawJson& payload) {
  // This read stands outside the loop's try: a page that is itself unreadable fails as a whole and
  // raises no HistoryReceived.
  const auto page = FromJson<HistoryPageText>(payload.text);
  HistoryDeliveredPayload history{.HasMore = page.HasMore};
  for (const RawJson& text : page.Messages) {
    try {
      history.Messages.push_back(FromJson<MessageContentPayload>(text.text));
    } catch (const JsonError&) {
      kLog.Failure("Skipped a history record that cannot be read: ");
    }
  }
  return history;
}

void ChatClient::HandleMessage(const std::string& bytes) {
  if (bytes.empty()) return kLog.Error("Received empty message");
  try {
    kLog.Info("Received message bytes (first 10): " + FirstBytes(bytes));
    // The braces must be the very first and last bytes, so even a line break after the closing one
    // gets the message turned away. That is only logged; ErrorOccurred is not raised.
    if (!bytes.starts_with('{') || !bytes.ends_with('}')) {
      return kLog.Error("Received non-JSON message: " + Abbreviated(bytes, 50));
    }
    kLog.Info("Received: " + Abbreviated(bytes, 200));
    HandleEnvelope(FromJson<std::optional<IncomingMessageWrapper>>(bytes));
  } catch (const JsonError&) {
    // Errors in the envelope's own JSON end here. Those in a payload arise under the guard in
    // HandleEnvelope.
    kLog.Failure("JSON Deserialization Error - ");
    RaiseError("Message Parse Error", FailureMessage());
  } catch (...) {
    kLog.Failure("Error handling received message - ");
    RaiseError("Message Handling Error", FailureMessage());
  }
}

void ChatClient::HandleEnvelope(const std::optional<IncomingMessageWrapper>& envelope) {
  if (!envelope) return kLog.Error("Received message with invalid format");
  if (envelope->Type.empty()) return kLog.Error("Received message with missing type");
  if (envelope->Channel.empty()) return kLog.Error("Received message with missing channel");
  kLog.Guard("Error processing message of type " + envelope->Type + ": ", [&] { Dispatch(*envelope); });
}

void ChatClient::Dispatch(const IncomingMessageWrapper& envelope) {
  // Types match in any letter case; the log line for an unhandled one shows it as received.
  const std::string type = Utils::ToLower(envelope.Type);
  const std::string& channel = envelope.Channel;
  if (type == "message_created") return Raise(*this, MessageCreated, channel, envelope.Payload);
  if (type == "message_updated") return Raise(*this, MessageUpdated, channel, envelope.Payload);
  if (type == "message_deleted") return Raise(*this, MessageDeleted, channel, envelope.Payload);
  if (type == "denied") return Raise(*this, RequestDenied, channel, envelope.Payload);
  if (type == "acked") {
    return Convert<MessageAcknowledgedEventArgs>(channel, envelope.Payload,
                                                 [this](const auto& args) { HandleAcknowledgement(args); });
  }
  kLog.Info("Received unhandled message type: " + envelope.Type);
}

void ChatClient::HandleAcknowledgement(const MessageAcknowledgedEventArgs& args) {
  // A history answer raises HistoryReceived alone. MessageAcknowledged stays silent for it, so an
  // AckWaiter is not completed by a history page.
  if (Utils::ToLower(args.AckInfo.PayloadType) == "history_delivered") {
    if (args.AckInfo.Payload.text.empty()) return;
    return HistoryReceived(*this, {args.ChannelId, ReadHistory(args.AckInfo.Payload)});
  }
  kLog.Guard("Error invoking MessageAcknowledged: ", [&] { MessageAcknowledged(*this, args); });
}

}  // namespace brawnik::social
