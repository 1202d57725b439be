#include "social/chat/chat_protocol.h"

namespace brawnik::social {
namespace {

void MapPayload(JsonMapper& json, RawJson& payload) {
  json("payload", payload);
  if (json.Reading() && !payload.text.empty() && !payload.text.starts_with('{')) {
    json.Fail("payload", "expected an object");
  }
}

}  // namespace

void ChatEnvelope::MapJson(JsonMapper& json) {
  json("id", Id);
  json("type", Type);
  json("channel", Channel);
  MapPayload(json, Payload);
}

void HistoryRequestPayload::MapJson(JsonMapper& json) {
  json("from_message_id", FromMessageId);
  json("limit", Limit);
  json("request_id", RequestId);
}

void AckPayloadWrapper::MapJson(JsonMapper& json) {
  json("payload_type", PayloadType);
  MapPayload(json, Payload);
  json("source_event_id", SourceEventId);
}

void HistoryDeliveredPayload::MapJson(JsonMapper& json) {
  json("messages", Messages);
  json("has_more", HasMore);
}

void DeniedPayload::MapJson(JsonMapper& json) {
  json("reason", Reason);
  json("source_event_id", SourceEventId);
}

}  // namespace brawnik::social
