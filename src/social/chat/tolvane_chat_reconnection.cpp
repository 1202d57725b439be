#include <algorithm>

#include <fmt/format.h>

#include "social/chat/tolvane_chat.h"

namespace brawnik::social {

void TolvaneChat::HandleStatus(const ConnectionStatusEventArgs& status) {
  kLog.Info(fmt::format(
      "HandleChatClientConnectionStatusChanged: IsConnected={}, Reason='{}'. Current State: {}, ExplicitDisconnect: {}",
      Flag(status.IsConnected), status.Reason, NameOf(ConnectionState()), Flag(explicitDisconnect_)));
  // A listener that fails must not keep the connection from being reset or tried again.
  kLog.Guard("Error in OnConnectionStatusChanged handler: ", [&] { onConnectionStatusChanged_(status.IsConnected); });

  if (status.IsConnected) {
    isAttemptingReconnection_ = false;
    reconnectionAttempts_ = 0;
    reconnection_.Cancel();
    kLog.Info("Connection established. Reconnection process reset.");
  } else if (isInitialized_ && !isConnecting_ && !isAttemptingReconnection_ && !explicitDisconnect_) {
    kLog.Info("Connection lost. Initiating reconnection process due to ChatClient status change.");
    reconnectionAttempts_ = 0;
    isAttemptingReconnection_ = true;
    ReconnectionLoop().Forget();
  } else {
    kLog.Info(fmt::format("Skipping reconnection. Initialized={}, Connecting={}, AttemptingRec={}, ExplicitDisc={}",
                          Flag(isInitialized_), Flag(isConnecting_), Flag(isAttemptingReconnection_),
                          Flag(explicitDisconnect_)));
  }
}

Task<> TolvaneChat::ReconnectionLoop() {
  std::exchange(reconnection_, CancelSource()).Cancel();
  const CancelToken token = reconnection_.Token();
  kLog.Info("Starting Reconnection Loop.");
  try {
    for (bool goOn = true; goOn && reconnectionAttempts_ < MaxReconnectionAttempts && !token.IsCancelled();) {
      goOn = co_await AttemptReconnection(token);
    }
  } catch (...) {
    kLog.Failure("Error in reconnection loop: ");
  }
  isAttemptingReconnection_ = false;
  if (reconnectionAttempts_ >= MaxReconnectionAttempts) {
    kLog.Error("Max reconnection attempts reached. Stopping reconnection process.");
  }
}

// One wait and one connect. Answers whether another attempt is called for.
Task<bool> TolvaneChat::AttemptReconnection(CancelToken token) {
  const auto circumstances = [this] {
    return fmt::format("Open={}, ExplicitDisconnect={}, IsConnecting={}", Flag(IsOpen()), Flag(explicitDisconnect_),
                       Flag(isConnecting_));
  };
  if (IsReconnectionMoot()) {
    kLog.Info("Reconnection loop stopping: " + circumstances());
    co_return false;
  }

  const int attempt = ++reconnectionAttempts_;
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
                      : fmt::format("Reconnection Loop: ConnectAsync attempt {} failed.", reconnectionAttempts_));
  co_return !connected;
}

}  // namespace brawnik::social
