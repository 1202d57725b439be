/*
 * Builds chat messages from two sources, the server's records and a team's pending join requests.
 * For a record, FromContent chooses the class by type and fills what is special to it, then
 * MessageFromRecord sets the fields that all kinds share. A join request uses the same Make
 * overload as its record form, but gets an id and times made on the spot.
 */
#include "social/chat/chat_message.h"

#include <fmt/format.h>

#include "platform/runtime/clock.h"
#include "services/sdk/utils.h"

namespace brawnik::social {
namespace {

ChatMessageRef Make(const std::string& text) {
  auto message = std::make_shared<TextMessage>();
  message->Text = text;
  return message;
}

ChatMessageRef Make(const HelpRequestData& request) {
  auto message = std::make_shared<HelpMessage>(request.Requested);
  message->Received = request.Received;
  // The senders are copied but not compared with the player, so IsHelpedByMe stays false here.
  message->Senders = request.Senders;
  return message;
}

// Returns the concrete class, which MessageFromJoinRequest hands on to its caller.
std::shared_ptr<JoinRequestMessage> Make(const JoinRequestData& request) {
  auto message = std::make_shared<JoinRequestMessage>();
  message->RequestingSocialId = request.SocialId;
  message->RequestingPlayerName = request.PlayerName;
  message->RequestingProfilePicture = request.ProfilePicture;
  return message;
}

// `type` must already be in lower case. Type and content have to agree: a "kick" record that
// carries only a text gives null.
ChatMessageRef FromContent(const std::string& type, const MessagePayload& content) {
  if (type == "text" && content.TextMessage) return Make(*content.TextMessage);
  if (type == "help_request" && content.HelpRequest) return Make(*content.HelpRequest);
  if (type == "join_request" && content.JoinRequest) return Make(*content.JoinRequest);
  if (type == "reward" && content.Reward) return std::make_shared<RewardMessage>(*content.Reward);
  if (type == "join_accept" && content.JoinAccept) return std::make_shared<JoinAcceptMessage>(*content.JoinAccept);
  if (type == "join_reject" && content.JoinReject) return std::make_shared<JoinRejectMessage>(*content.JoinReject);
  if (type == "kick" && content.Kick) return std::make_shared<KickMessage>(*content.Kick);
  return nullptr;
}

std::string SenderName(const MessageContentPayload& record) {
  // These two ids serve as the name themselves, even if the record carries another one.
  if (record.SenderId == "dashboard-admin" || record.SenderId == "system-admin") return record.SenderId;
  return record.SenderName.empty() ? "Unknown" : record.SenderName;
}

}  // namespace

ChatMessageRef MessageFromRecord(const MessageContentPayload& record) {
  ChatMessageRef message = FromContent(Utils::ToLower(record.PayloadType), record.SpecificPayload);
  if (!message) return nullptr;
  message->ID = record.Id;
  message->CreatedAt = record.CreatedAt;
  message->UpdatedAt = record.UpdatedAt;
  message->Sender = {.id = record.SenderId, .name = SenderName(record), .profilePicture = record.SenderProfilePicture};
  return message;
}

std::shared_ptr<JoinRequestMessage> MessageFromJoinRequest(const TeamMember& request) {
  // Counts from the default DateTime instead of the Unix epoch.
  const std::int64_t ticksSinceYearOne = Clock::Now().unixTicks - DateTime{}.unixTicks;
  auto message = Make(JoinRequestData{request.id, request.name, request.profilePicture});
  // The time is part of the id, so converting the same request again later gives a new id, which
  // ChatMessageList does not take for a duplicate.
  message->ID = fmt::format("join_request_{}_{}", request.id, ticksSinceYearOne);
  message->CreatedAt = ticksSinceYearOne;
  message->UpdatedAt = ticksSinceYearOne;
  message->Sender = {.id = request.id, .name = request.name};
  return message;
}

}  // namespace brawnik::social
