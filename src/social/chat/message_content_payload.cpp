#include "social/chat/message_content_payload.h"

#include "platform/storage/json.h"

namespace brawnik::social {

void HelpRequestData::MapJson(JsonMapper& json) {
  json("requested", Requested);
  json("received", Received);
  json("senders", Senders);
}

void RewardData::MapJson(JsonMapper& json) {
  json("reward_id", RewardId);
  json("max_receiver", MaxReceiver);
  json("receivers", Receivers);
}

void JoinRequestData::MapJson(JsonMapper& json) {
  json("social_id", SocialId);
  json("player_name", PlayerName);
  json("profile_picture", ProfilePicture);
}

void MemberActionData::MapJson(JsonMapper& json) {
  json("social_id", SocialId);
  json("player_name", PlayerName);
  json("profile_picture", ProfilePicture);
  json("target_social_id", TargetSocialId);
  json("target_player_name", TargetPlayerName);
  json("target_profile_picture", TargetProfilePicture);
}

void MessagePayload::MapJson(JsonMapper& json) {
  json("text_message", TextMessage);
  json("help_request", HelpRequest);
  json("reward", Reward);
  json("join_request", JoinRequest);
  json("join_accept", JoinAccept);
  json("join_reject", JoinReject);
  json("kick", Kick);
}

void MessageContentPayload::MapJson(JsonMapper& json) {
  json("id", Id);
  json("sender", SenderId);
  json("sender_name", SenderName);
  json("sender_profile_picture", SenderProfilePicture);
  json("payload_type", PayloadType);
  json("payload", SpecificPayload);
  json("created_at", CreatedAt);
  json("updated_at", UpdatedAt);
  json("version", Version);
  json("deleted_at", DeletedAt);
}

}  // namespace brawnik::social
