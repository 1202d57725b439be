#include <algorithm>

#include <fmt/format.h>

#include "social/chat/tolvane_chat.h"

namespace brawnik::social {

void TolvaneChat::HandleStatus(const ConnectionStatusEventArgs& status) {
  // A close that the host asked of the client itself is as explicit as ours.
  if (!status.IsConnected && status.Reason == ChatClient::ClosedByClient) _explicitDisconnect = true;
  kLog.Info(fmt::format(
      "HandleChatClientConnectionStatusChanged: IsConnected={}, Reason='{}'. Current State: {}, ExplicitDisconnect: {}",
      Flag(status.IsConnected), status.Reason, NameOf(ConnectionState()), Flag(_explicitDisconnect)));
  // A listener that fails must not keep the connection from being reset or tried again.
  kLog.Guard("Error in OnConnectionStatusChanged handler: ", [&] { onConnectionStatusChanged_(status.IsConnected); });

  if (status.IsConnected) {
    _isAttemptingReconnection = false;
    _reconnectionAttempts = 0;
    _reconnectionCts.Cancel();
    kLog.Info("Connection established. Reconnection process reset.");
  } else if (_isInitialized && !_isConnecting && !_isAttemptingReconnection && !_explicitDisconnect) {
    kLog.Info("Connection lost. Initiating reconnection process due to ChatClient status change.");
    _reconnectionAttempts = 0;
    _isAttemptingReconnection = true;
    ReconnectionLoop().Forget();
  } else {
    kLog.Info(fmt::format("Skipping reconnection. Initialized={}, Connecting={}, AttemptingRec={}, ExplicitDisc={}",
                          Flag(_isInitialized), Flag(_isConnecting), Flag(_isAttemptingReconnection),
                          Flag(_explicitDisconnect)));
  }
}

Task<> TolvaneChat::ReconnectionLoop() {
  std::exchange(_reconnectionCts, CancelSource()).Cancel();
  const CancelToken token = _reconnectionCts.Token();
  kLog.Info("Starting Reconnection Loop.");
  try {
    for (bool goOn = true; goOn && _reconnectionAttempts < MaxReconnectionAttempts && !token.IsCancelled();) {
      goOn = co_await AttemptReconnection(token);
    }
  } catch (...) {
    kLog.Failure("Error in reconnection loop: ");
  }
  _isAttemptingReconnection = false;
  if (_reconnectionAttempts >= MaxReconnectionAttempts) {
    kLog.Error("Max reconnection attempts reached. Stopping reconnection process.");
  }
}

// One wait and one connect. Answers whether another attempt is called for.
Task<bool> TolvaneChat::AttemptReconnection(CancelToken token) {
  const auto circumstances = [this] {
    return fmt::format("Open={}, ExplicitDisconnect={}, IsConnecting={}", Flag(IsOpen()), Flag(_explicitDisconnect),
                       Flag(_isConnecting));
  };
  if (IsReconnectionMoot()) {
    kLog.Info("Reconnection loop stopping: " + circumstances());
    co_return false;
  }

  const int attempt = ++_reconnectionAttempts;
  const int delayMs = std::min(ReconnectionBaseDelayMs << (attempt - 1), ReconnectionMaxDelayMs);
  kLog.Info(fmt::format("Reconnection attempt {}/{}. Waiting {}ms.", attempt, MaxReconnectionAttempts, delayMs));
  try {
    co_await Delay(delayMs / 1000.0, token);
  } catch (const Cancelled&) {
    kLog.Info("Reconnection delay task was cancelled.");
    co_return false;
  }
  if (token.IsCancelled() || IsReconnectionMoot()) {
    kLog.Info(fmt::format("Reconnection loop stopping after delay: Cancelled={}, {}", Flag(token.IsCancelled()),
                          circumstances()));
    co_return false;
  }

  kLog.Info(fmt::format("Reconnection Loop: Attempting ConnectAsync (attempt {}).", attempt));
  const bool connected = co_await Connect();
  kLog.Info(connected ? "Reconnection Loop: ConnectAsync reported success."
                      : fmt::format("Reconnection Loop: ConnectAsync attempt {} failed.", _reconnectionAttempts));
  co_return !connected;
}

}  // namespace brawnik::social
