#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/net/web_socket.h"
#include "platform/runtime/cancellation.h"
#include "social/chat/web_socket_client.h"

namespace brawnik::social {

// The chat's one door to the platform's websocket. It holds one connection at a time, joins its chunks into whole
// messages, and raises one OnClose for every connection that is lost. It can connect again once it is closed.
class ChatSocketTransport : public IWebSocketClient, public Tracked {
 public:
  static constexpr std::size_t ReceiveBufferSize = 8192;

  WebSocketState State() const override { return state; }
  Task<> ConnectAsync(std::string url, Headers headers) override;
  Task<> CloseAsync() override;
  Task<> SendTextAsync(std::string data) override;
  void Dispose() override;

 private:
  // Each task shares the socket that it began on: so it hears how that one ended, and leaves a later one alone.
  using Socket = std::shared_ptr<WebSocket>;

  Task<> ReceiveLoopAsync(Socket socket, CancelToken token);
  // Answers why the connection was lost, when a receive told.
  Task<std::optional<std::string>> ReceiveMessagesAsync(Socket socket, CancelToken token);
  void TakeChunk(const WebSocket::Chunk& chunk);
  Task<> HandleCloseAsync(Socket socket, std::string reason);
  void RaiseError(const Socket& socket, const std::string& text);
  bool IsInUse(const Socket& socket) const;
  void DropSocket();

  Socket socket_ = std::make_shared<WebSocket>();
  WebSocketState state = WebSocketState::Closed;
  CancelSource receiving_;
  std::string messageBuffer_;
};

}  // namespace brawnik::social
