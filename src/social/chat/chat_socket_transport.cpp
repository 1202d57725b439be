#include "social/chat/chat_socket_transport.h"

#include <fmt/format.h>

#include "social/chat/chat_text.h"
#include "social/core/tagged_log.h"

namespace brawnik::social {
namespace {

using Kind = WebSocket::Chunk::Kind;

constexpr TaggedLog kLog{"ChatSocketTransport"};
constexpr int kSocketBufferSize = 65536;
constexpr char kPingFrameStart = '\x89';

Task<> SayGoodbye(WebSocket& socket) { return socket.CloseAsync(1000, "Client closed connection"); }

std::string ReadCloseFrame(const WebSocket::Chunk& frame) {
  const std::string status = frame.closeStatus ? CloseStatusName(*frame.closeStatus) : "";
  kLog.Info("Received close frame: " + status);
  return frame.closeStatus ? status : "Connection closed by server";
}

// Logs a failed receive, and answers the reason to close with.
std::string ReadFailure(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const WebSocketProtocolError&) {
    const std::string reason = "WebSocket error: " + FailureMessage();
    kLog.Info(reason);
    return reason;
  } catch (...) {
    kLog.Failure("Error during receive: ");
    return "Error: " + FailureMessage();
  }
}

}  // namespace

Task<> ChatSocketTransport::ConnectAsync(std::string url, Headers headers) {
  kLog.Info("ConnectAsync called with URL: " + WithoutToken(url));
  if (state == WebSocketState::Open || state == WebSocketState::Connecting) co_return;
  state = WebSocketState::Connecting;

  try {
    DropSocket();
  } catch (...) {
    kLog.Info("Non-critical error disposing old WebSocket: " + FailureMessage());
  }
  const Socket socket = socket_ = std::make_shared<WebSocket>();
  const WebSocket::Options options{
      .headers = std::move(headers), .receiveBufferSize = kSocketBufferSize, .sendBufferSize = kSocketBufferSize};
  try {
    co_await socket->ConnectAsync(url, options);
    if (socket != socket_) co_return;
    state = WebSocketState::Open;
    OnOpen();
    receiving_ = CancelSource();
    ReceiveLoopAsync(socket, receiving_.Token()).Forget();
  } catch (...) {
    kLog.Failure("Connection failed: ");
    if (socket == socket_) state = WebSocketState::Closed;
    RaiseError(socket, "Connection Failed: " + FailureMessage());
  }
}

Task<> ChatSocketTransport::SendTextAsync(std::string data) {
  const Socket socket = socket_;
  if (!socket || socket->CurrentState() != WebSocket::State::Open) {
    throw std::logic_error(fmt::format("WebSocket is not open. State: {}", socket ? socket->StateName() : "null"));
  }
  try {
    co_await socket->SendTextAsync(std::move(data));
  } catch (...) {
    kLog.Failure("Send error: ");
    RaiseError(socket, "Send Error: " + FailureMessage());
    throw;
  }
}

Task<> ChatSocketTransport::CloseAsync() {
  const Socket socket = socket_;
  if (!IsInUse(socket)) state = WebSocketState::Closed;
  if (state == WebSocketState::Closed || state == WebSocketState::Closing) co_return;
  state = WebSocketState::Closing;

  try {
    kLog.Info("Closing WebSocket...");
    receiving_.Cancel();
    if (socket->CurrentState() == WebSocket::State::Open) co_await SayGoodbye(*socket);
  } catch (...) {
    kLog.Failure("Close error: ");
    RaiseError(socket, "Close Error: " + FailureMessage());
  }
  // A connect may have begun meanwhile, and then owns the state.
  if (socket_ == socket || !socket_) {
    state = WebSocketState::Closed;
    DropSocket();
  }
  kLog.Info("CloseAsync finished");
}

void ChatSocketTransport::Dispose() {
  kLog.Info("Dispose called");
  kLog.Guard("Error in Dispose: ", [this] {
    receiving_.Cancel();
    DropSocket();
  });
}

Task<> ChatSocketTransport::ReceiveLoopAsync(Socket socket, CancelToken token) {
  std::optional<std::string> reason;
  try {
    reason = co_await ReceiveMessagesAsync(socket, token);
  } catch (const Cancelled&) {
    kLog.Info("Receive operation cancelled");
  } catch (...) {
    kLog.Failure("Error in receive loop: ");
    RaiseError(socket, "Receive Error: " + FailureMessage());
  }
  if (!reason && IsInUse(socket)) reason = "Receive loop ended";
  if (reason) co_await HandleCloseAsync(socket, *reason);
}

Task<std::optional<std::string>> ChatSocketTransport::ReceiveMessagesAsync(Socket socket, CancelToken token) {
  messageBuffer_.clear();
  while (!token.IsCancelled() && socket->CurrentState() == WebSocket::State::Open) {
    WebSocket::Chunk chunk;
    try {
      chunk = co_await socket->ReceiveAsync(ReceiveBufferSize);
    } catch (...) {
      if (token.IsCancelled()) break;
      co_return ReadFailure(std::current_exception());
    }
    // A loop that has been told to stop leaves what came meanwhile alone: the message buffer belongs to the loop
    // of the next connection.
    if (token.IsCancelled()) break;
    if (chunk.kind == Kind::Close) co_return ReadCloseFrame(chunk);
    TakeChunk(chunk);
  }
  co_return std::nullopt;
}

void ChatSocketTransport::TakeChunk(const WebSocket::Chunk& chunk) {
  if (chunk.kind == Kind::Binary && chunk.bytes.starts_with(kPingFrameStart)) {
    return kLog.Info("Received ping frame (unexpected)");
  }
  messageBuffer_ += chunk.bytes;
  if (!chunk.endOfMessage) return;

  const std::string message = messageBuffer_;
  messageBuffer_.clear();
  kLog.Guard("Error in OnMessage handler: ", [&] { OnMessage(message); });
}

Task<> ChatSocketTransport::HandleCloseAsync(Socket socket, std::string reason) {
  if (socket != socket_ || state == WebSocketState::Closed) co_return;
  state = WebSocketState::Closed;
  kLog.Info("Handling connection close: " + reason);
  kLog.Guard("Error in OnClose handler: ", [&] { OnClose(reason); });

  if (!IsInUse(socket)) co_return;
  try {
    co_await SayGoodbye(*socket);
  } catch (...) {
    kLog.Info("Non-critical error closing WebSocket: " + FailureMessage());
  }
}

// The failure of a socket that has been dropped would pass for that of the next one.
void ChatSocketTransport::RaiseError(const Socket& socket, const std::string& text) {
  if (socket == socket_) OnError(text);
}

bool ChatSocketTransport::IsInUse(const Socket& socket) const {
  return socket && socket == socket_ && socket->CurrentState() != WebSocket::State::Closed;
}

void ChatSocketTransport::DropSocket() {
  if (const Socket socket = std::exchange(socket_, nullptr)) socket->Abort();
}

}  // namespace brawnik::social
