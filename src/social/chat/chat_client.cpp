#include "social/chat/chat_client.h"

#include "social/chat/chat_text.h"

namespace brawnik::social {

ChatClient::ChatClient(std::unique_ptr<IWebSocketClient> webSocketClient)
    : webSocketClient_(std::move(webSocketClient)) {
  Require(webSocketClient_ != nullptr, "webSocketClient");
  webSocketClient_->OnOpen.Connect(*this, [this] {
    RaiseStatus(true, "");
    ProcessPendingMessages();
  });
  webSocketClient_->OnClose.Connect(*this, [this](const std::string& reason) { RaiseStatus(false, reason); });
  webSocketClient_->OnError.Connect(*this, [this](const std::string& text) {
    RaiseError("WebSocket Error", text);
    if (!IsClosedOrClosing()) RaiseStatus(false, "WebSocket Error Occurred");
  });
  webSocketClient_->OnMessage.Connect(*this, [this](const std::string& bytes) { HandleMessage(bytes); });
}

void ChatClient::Dispose() {
  if (std::exchange(disposed_, true)) return;
  webSocketClient_->OnOpen.Disconnect(*this);
  webSocketClient_->OnClose.Disconnect(*this);
  webSocketClient_->OnError.Disconnect(*this);
  webSocketClient_->OnMessage.Disconnect(*this);
  if (!IsClosedOrClosing()) static_cast<void>(webSocketClient_->CloseAsync());
  webSocketClient_->Dispose();
  pendingMessages_.clear();
}

Task<> ChatClient::ConnectAsync(std::string url, std::string authToken) {
  Require(!url.empty(), "url");
  Require(!authToken.empty(), "authToken");
  kLog.Info("ConnectAsync called with URL: " + WithoutToken(url));
  if (ConnectionState() == WebSocketState::Open) {
    kLog.Info("Already connected.");
    co_return;
  }

  const IWebSocketClient::Headers headers{{"Authorization", "Bearer " + authToken}};
  try {
    co_await webSocketClient_->ConnectAsync(url, headers);
  } catch (...) {
    kLog.Failure("Connection failed: ");
    RaiseError("Connection Failed", FailureMessage());
    RaiseStatus(false, "Connection Exception");
    throw;
  }
}

Task<> ChatClient::DisconnectAsync() {
  if (IsClosedOrClosing()) co_return;
  try {
    co_await webSocketClient_->CloseAsync();
  } catch (...) {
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

void ChatClient::RaiseStatus(bool isConnected, const std::string& reason) {
  kLog.Guard("Error in ConnectionStatusChanged handler: ", [&] {
    ConnectionStatusChanged(*this, {isConnected, reason});
  });
}

void ChatClient::RaiseError(const std::string& title, const std::string& message) {
  kLog.Guard("Error in ErrorOccurred handler: ", [&] { ErrorOccurred(*this, {title, message}); });
}

}  // namespace brawnik::social
