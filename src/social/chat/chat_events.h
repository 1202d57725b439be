// The arguments of ChatClient's events.
#pragma once

#include <string>

#include "social/chat/chat_protocol.h"

namespace brawnik::social {

// Reason is empty for an opened connection; otherwise it is the transport's text or a fixed one of
// the client's.
struct ConnectionStatusEventArgs {
  bool IsConnected = false;
  std::string Reason;
};

struct ErrorEventArgs {
  std::string Title;
  std::string Message;
};

// Convert fills this by position: the channel stays first, the payload second, and no third member
// may join them.
struct MessageCreatedEventArgs {
  std::string ChannelId;
  MessageContentPayload Message;
};

using MessageUpdatedEventArgs = MessageCreatedEventArgs;

struct MessageDeletedEventArgs {
  std::string ChannelId;
  DeletedMessagePayload DeletionInfo;
};

struct HistoryReceivedEventArgs {
  std::string ChannelId;
  HistoryDeliveredPayload History;
};

struct MessageAcknowledgedEventArgs {
  std::string ChannelId;
  AckPayloadWrapper AckInfo;
};

struct RequestDeniedEventArgs {
  std::string ChannelId;
  DeniedPayload DenialInfo;
};

}  // namespace brawnik::social
