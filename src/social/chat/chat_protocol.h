// What travels over the chat socket: one JSON envelope for each text message, in both directions.
// Type names are compared without regard to letter case.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/storage/json.h"
#include "social/chat/message_content_payload.h"

namespace brawnik::social {

inline constexpr JsonFormat kChatJson{.omitNulls = true};

struct ChatEnvelope {
  std::string Id;
  std::string Type;
  std::string Channel;
  RawJson Payload;  // An object whose form depends on Type.

  void MapJson(JsonMapper& json);
};

using IncomingMessageWrapper = ChatEnvelope;

// "connect", which announces a channel to the server.
struct ConnectPayload {
  void MapJson(JsonMapper&) {}
};

// "history_requested"
struct HistoryRequestPayload {
  std::optional<std::string> FromMessageId;
  int Limit = 0;
  std::string RequestId;

  void MapJson(JsonMapper& json);
};

// "new_message"
struct NewMessagePayload {
  std::string Body;

  void MapJson(JsonMapper& json) { json("body", Body); }
};

// "request_help"
struct RequestHelpPayload {
  int Requested = 0;

  void MapJson(JsonMapper& json) { json("requested", Requested); }
};

// "send_help"
struct SendHelpPayload {
  std::string TargetMessageId;

  void MapJson(JsonMapper& json) { json("target_message_id", TargetMessageId); }
};

// "acked"
struct AckPayloadWrapper {
  std::string PayloadType;
  RawJson Payload;
  std::string SourceEventId;  // The id of the envelope that this answers.

  void MapJson(JsonMapper& json);
};

// The payload of an acknowledgement of the type "history_delivered".
struct HistoryDeliveredPayload {
  std::vector<MessageContentPayload> Messages;
  bool HasMore = false;

  void MapJson(JsonMapper& json);
};

// "message_deleted"
struct DeletedMessagePayload {
  std::string Id;

  void MapJson(JsonMapper& json) { json("id", Id); }
};

// "denied"
struct DeniedPayload {
  std::string Reason;
  std::string SourceEventId;

  void MapJson(JsonMapper& json);
};

}  // namespace brawnik::social
