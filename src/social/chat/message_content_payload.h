// A chat message as the server records it. The host sees the ChatMessage that is made from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brawnik {
class JsonMapper;
}

namespace brawnik::social {

struct HelpRequestData {
  int Requested = 0;
  int Received = 0;
  std::vector<std::string> Senders;

  void MapJson(JsonMapper& json);
};

struct RewardData {
  std::string RewardId;
  int MaxReceiver = 0;
  std::vector<std::string> Receivers;

  void MapJson(JsonMapper& json);
};

struct JoinRequestData {
  std::string SocialId;
  std::string PlayerName;
  std::string ProfilePicture;

  void MapJson(JsonMapper& json);
};

// The member who acted, and the player they acted upon.
struct MemberActionData {
  std::string SocialId;
  std::string PlayerName;
  std::string ProfilePicture;
  std::string TargetSocialId;
  std::string TargetPlayerName;
  std::string TargetProfilePicture;

  void MapJson(JsonMapper& json);
};

using JoinAcceptData = MemberActionData;
using JoinRejectData = MemberActionData;
using KickData = MemberActionData;

// Only the member that the record's PayloadType names is meant.
struct MessagePayload {
  std::optional<std::string> TextMessage;
  std::optional<HelpRequestData> HelpRequest;
  std::optional<RewardData> Reward;
  std::optional<JoinRequestData> JoinRequest;
  std::optional<JoinAcceptData> JoinAccept;
  std::optional<JoinRejectData> JoinReject;
  std::optional<KickData> Kick;

  void MapJson(JsonMapper& json);
};

struct MessageContentPayload {
  std::string Id;
  std::string SenderId;
  std::string SenderName;
  std::string SenderProfilePicture;
  std::string PayloadType;
  MessagePayload SpecificPayload;
  std::int64_t CreatedAt = 0;  // Times are in the server's unit.
  std::int64_t UpdatedAt = 0;
  std::int64_t Version = 0;
  std::optional<std::int64_t> DeletedAt;

  void MapJson(JsonMapper& json);
};

}  // namespace brawnik::social
