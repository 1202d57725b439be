#pragma once

#include <string>
#include <string_view>

#include "platform/net/web_socket_stream.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/task.h"

namespace brawnik {

// A WebSocketStream that the frame loop moves along. Its tasks complete in the network phase; those still open when
// it is destroyed fail with Cancelled. It trusts the authorities that HTTP trusts.
class WebSocket : public Tracked {
 public:
  using State = WebSocketStream::State;
  using Options = WebSocketStream::Options;
  using Chunk = WebSocketStream::Chunk;

  WebSocket();

  State CurrentState() const { return stream_.CurrentState(); }
  std::string_view StateName() const;

  Task<> ConnectAsync(std::string url, Options options);
  Task<Chunk> ReceiveAsync(std::size_t maxBytes);
  Task<> SendTextAsync(std::string text);
  Task<> CloseAsync(int status, std::string description);
  void Abort() { stream_.Abort(); }

 private:
  WebSocketStream stream_;
};

// The standard name of a close status, or else its number.
std::string CloseStatusName(int status);

}  // namespace brawnik
