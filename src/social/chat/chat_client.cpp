/*
 * Runs the life of the chat connection: it ties the transport's signals to the client's own
 * events, opens and closes the socket, and reports each outcome. An opening raises the connected
 * status and then starts the replay of queued messages; a close, an error or a failed attempt
 * raises the disconnected one. Dispose undoes the wiring made in the constructor.
 */
#include "social/chat/chat_client.h"

#include "social/chat/chat_text.h"

namespace brawnik::social {

ChatClient::ChatClient(std::unique_ptr<IWebSocketClient> webSocketClient)
    : _webSocketClient(std::move(webSocketClient)) {
  Require(_webSocketClient != nullptr, "webSocketClient");
  // Listeners hear of the connection before the first queued message goes out.
  _webSocketClient->OnOpen.Connect(*this, [this] {
    RaiseStatus(true, "");
    ProcessPendingMessages();
  });
  _webSocketClient->OnClose.Connect(*this, [this](const std::string& reason) { RaiseStatus(false, reason); });
  _webSocketClient->OnError.Connect(*this, [this](const std::string& text) {
    RaiseError("WebSocket Error", text);
    // An error during or after a close adds no status change of its own, only the error event.
    if (!IsClosedOrClosing()) RaiseStatus(false, "WebSocket Error Occurred");
  });
  _webSocketClient->OnMessage.Connect(*this, [this](const std::string& bytes) { HandleMessage(bytes); });
}

void ChatClient::Dispose() {
  // The destructor calls this too, so a second call must do nothing.
  if (std::exchange(_disposed, true)) return;
  // The handlers go first, so that nothing the transport signals while it closes reaches a client
  // being torn down.
  _webSocketClient->OnOpen.Disconnect(*this);
  _webSocketClient->OnClose.Disconnect(*this);
  _webSocketClient->OnError.Disconnect(*this);
  _webSocketClient->OnMessage.Disconnect(*this);
  if (!IsClosedOrClosing()) static_cast<void>(_webSocketClient->CloseAsync());
  _webSocketClient->Dispose();
  _pendingMessages.clear();
}

// The strings are taken by value because the coroutine still needs them after its caller has moved
// on.
Task<> ChatClient::ConnectAsync(std::string url, std::string authToken) {
  Require(!url.empty(), "url");
  Require(!authToken.empty(), "authToken");
  kLog.Info("ConnectAsync called with URL: " + WithoutToken(url));
  // Only an open connection ends the call here; in any other state the transport is asked to
  // connect.
  if (ConnectionState() == WebSocketState::Open) {
    kLog.Info("Already connected.");
    co_return;
  }

  const IWebSocketClient::Headers headers{{"Authorization", "Bearer " + authToken}};
  try {
    co_await _webSocketClient->ConnectAsync(url, headers);
  } catch (...) {
    kLog.Failure("Connection failed: ");
    RaiseError("Connection Failed", FailureMessage());
    RaiseStatus(false, "Connection Exception");
    throw;
  }
}

Task<> ChatClient::DisconnectAsync() {
  if (IsClosedOrClosing()) co_return;
  // Read before the close starts, since closing changes the state. An attempt that never opened
  // gets no ClosedByClient status.
  const bool wasOpen = ConnectionState() == WebSocketState::Open;
  try {
    const Task<> closing = _webSocketClient->CloseAsync();
    // The transport is silent about a close that it was asked for, but whoever follows the status must hear of it:
    // a channel announced on this connection is not announced on the next.
    if (wasOpen) RaiseStatus(false, ClosedByClient);
    co_await closing;
  } catch (...) {
    // Unlike in ConnectAsync, the failure ends here: listeners are told, and the task completes
    // normally.
    kLog.Failure("Disconnection error - ");
    RaiseError("Disconnection Error", FailureMessage());
    RaiseStatus(false, "Disconnection Exception");
  }
}

void ChatClient::Require(bool given, const std::string& argument) {
  if (!given) throw std::invalid_argument("Missing argument: " + argument);
}

bool ChatClient::IsClosedOrClosing() const {
  return ConnectionState() == WebSocketState::Closed || ConnectionState() == WebSocketState::Closing;
}

// Every listener hears every change, however another one fails: the connection manager and the channels all follow
// the status, and a connect waits for it.
void ChatClient::RaiseStatus(bool isConnected, const std::string& reason) {
  ConnectionStatusChanged.RaiseEach(
      [](const auto& call) { kLog.Guard("Error in ConnectionStatusChanged handler: ", call); }, *this,
      {isConnected, reason});
}

void ChatClient::RaiseError(const std::string& title, const std::string& message) {
  ErrorOccurred.RaiseEach([](const auto& call) { kLog.Guard("Error in ErrorOccurred handler: ", call); }, *this,
                          {title, message});
}

}  // namespace brawnik::social
