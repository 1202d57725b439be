/*
 * Turns server records into typed chat messages and checks which part of a record is read and
 * which sender name is shown. Records are built as JSON and pass through text and the payload
 * parser before conversion, so field names and parsing are tested along with the mapping. A record
 * that cannot become a message gives an empty reference, not an exception.
 */
#include "social/chat/chat_message.h"

#include "platform/storage/json.h"
#include "support/loopback_chat.h"

namespace brawnik::social {
namespace {

using nlohmann::json;

ChatMessageRef Convert(const json& record) { return MessageFromRecord(FromJson<MessageContentPayload>(record.dump())); }
ChatMessageRef Convert(const std::string& type, const json& content) {
  return Convert(LoopbackChat::Record("id", type, content));
}

TEST(ChatMessage, OnlyTheContentThatTheTypeNamesIsRead) {
  // Holds content for all the kinds at once, so a converter that took whatever it found first
  // would give the wrong type. The text is empty on purpose: present but empty still makes a
  // message.
  const json all = json::parse(R"({
      "text_message": "", "poll": {},
      "help_request": {"requested": 5, "received": 2},
      "reward": {"reward_id": "gems", "max_receiver": 3, "receivers": ["ann"]},
      "join_request": {"social_id": "bo", "player_name": "Bo"},
      "join_accept": {"player_name": "Lee", "target_player_name": "Bo"},
      "join_reject": {"social_id": "lee", "target_social_id": "cy"},
      "kick": {"target_profile_picture": "di.png"}})");
  // "Text" and "KICK" are spelled unlike the rest to show that letter case in the type does not
  // matter.
  const std::pair<std::string, ChatMessageType> kinds[] = {{"Text", ChatMessageType::TEXT},
                                                           {"help_request", ChatMessageType::HELP},
                                                           {"reward", ChatMessageType::REWARD},
                                                           {"join_request", ChatMessageType::JOIN_REQUEST},
                                                           {"join_accept", ChatMessageType::JOIN_ACCEPT},
                                                           {"join_reject", ChatMessageType::JOIN_REJECT},
                                                           {"KICK", ChatMessageType::KICK}};
  for (const auto& [type, kind] : kinds) {
    const ChatMessageRef message = Convert(type, all);
    ASSERT_TRUE(message) << type;
    EXPECT_EQ(message->Type, kind);
    // The type alone is not enough: without the content it names there is no message.
    EXPECT_FALSE(Convert(type, json::object())) << type;
  }
  EXPECT_FALSE(Convert("team_updates", all));

  // The amount requested becomes Max: 5 here, and not the 2 already received.
  EXPECT_EQ(Convert("help_request", all)->As<HelpMessage>()->Max, 5);
  EXPECT_EQ(Convert("reward", all)->As<RewardMessage>()->Receivers.at(0), "ann");
  EXPECT_EQ(Convert("join_request", all)->As<JoinRequestMessage>()->RequestingPlayerName, "Bo");
  EXPECT_EQ(Convert("join_accept", all)->As<JoinAcceptMessage>()->TargetPlayerName, "Bo");
  EXPECT_EQ(Convert("join_reject", all)->As<JoinRejectMessage>()->TargetSocialId, "cy");
  EXPECT_EQ(Convert("kick", all)->As<KickMessage>()->TargetProfilePicture, "di.png");
}

TEST(ChatMessage, SystemSendersGoByTheirIdAndNamelessOnesAsUnknown) {
  // The columns are sender id, given name and name shown. An admin id wins even over a given name,
  // so "Root" is never shown, while an ordinary sender without a name becomes "Unknown".
  const std::array<std::string, 3> cases[] = {{"pat", "Pat", "Pat"},
                                              {"pat", "", "Unknown"},
                                              {"system-admin", "Root", "system-admin"},
                                              {"dashboard-admin", "", "dashboard-admin"}};
  for (const auto& [sender, name, shown] : cases) {
    json record = LoopbackChat::TextRecord("id", "hi");
    record.update({{"sender", sender}, {"sender_name", name}});
    EXPECT_EQ(Convert(record)->Sender.name, shown);
  }
}

}  // namespace
}  // namespace brawnik::social
