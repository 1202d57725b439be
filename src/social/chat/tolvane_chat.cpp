#include "social/chat/tolvane_chat.h"

#include <fmt/format.h>

#include "platform/net/encoding.h"
#include "platform/runtime/runtime.h"
#include "services/sdk/tolvane_core.h"
#include "social/chat/chat_socket_transport.h"
#include "social/chat/chat_text.h"
#include "social/chat/jwt_helper.h"
#include "social/core/exceptions.h"
#include "social/core/generic_response_ops.h"
#include "social/core/social.h"

namespace brawnik::social {
namespace {

constexpr double kConnectSeconds = 15;

TolvaneChat& Instance() { return Service<TolvaneChat>(); }

std::string ChatAddress(const std::string& socialId) {
  const TolvaneCore& core = *TolvaneCore::Instance;
  return GenericResponseOps::Endpoints().ChatEp + "/ws/ts?social_id=" + PercentEncode(socialId) +
         "&token=" + JwtHelper::GenerateJwtToken(core.userId, core.gameID, core.gameSecret);
}

}  // namespace

Task<bool> TolvaneChat::ConnectAsync() { return Instance().Connect(); }
Handle<ChatClient> TolvaneChat::Client() { return Instance()._chatClientInstance.get(); }
bool TolvaneChat::IsInitialized() { return Instance()._isInitialized; }
bool TolvaneChat::IsAttemptingReconnection() { return Instance()._isAttemptingReconnection; }
Signal<bool>& TolvaneChat::OnConnectionStatusChanged() { return Instance().onConnectionStatusChanged_; }

WebSocketState TolvaneChat::ConnectionState() {
  return Client() ? Client()->ConnectionState() : WebSocketState::Closed;
}

Task<> TolvaneChat::DisconnectAsync() {
  TolvaneChat& chat = Instance();
  chat._explicitDisconnect = true;
  chat._reconnectionCts.Cancel();
  chat._connectionCts.Cancel();
  if (chat._chatClientInstance) co_await chat._chatClientInstance->DisconnectAsync();
}

void TolvaneChat::Initialize() {
  kLog.Info("Initialize called");
  if (_isInitialized) return kLog.Info("Already initialized");
  if (_isConnecting || _isAttemptingReconnection) {
    return kLog.Info("Initialization, connection, or reconnection already in progress");
  }
  try {
    _explicitDisconnect = false;
    kLog.Info("Creating WebSocket client instance...");
    auto transport = std::make_unique<ChatSocketTransport>();
    transport->OnError.Connect([](const std::string& text) { kLog.Error("Native WebSocket error: " + text); });

    kLog.Info("Creating ChatClient instance...");
    _chatClientInstance = std::make_unique<ChatClient>(std::move(transport));
    _chatClientInstance->ConnectionStatusChanged.Connect(
        *this, [this](ChatClient&, const auto& status) { HandleStatus(status); });
    _chatClientInstance->ErrorOccurred.Connect(*this, [](ChatClient& client, const ErrorEventArgs& error) {
      kLog.Error(fmt::format("ChatClient Error: {} - {}. Current State: {}", error.Title, error.Message,
                             NameOf(client.ConnectionState())));
    });
    _isInitialized = true;
    kLog.Info("Initialized successfully");
  } catch (...) {
    kLog.Failure("Initialization failed: ");
    CleanUp();
  }
}

void TolvaneChat::CleanUp() {
  kLog.Info("Cleaning up resources");
  _chatClientInstance.reset();
  _isInitialized = false;
}

Task<bool> TolvaneChat::Connect() {
  kLog.Info("ConnectAsync called");
  if (!_isInitialized) {
    kLog.Info("ConnectAsync: Not initialized, initializing now");
    Initialize();
  }
  if (!_isInitialized) {
    kLog.Error("ConnectAsync: Initialization failed");
    co_return false;
  }

  _explicitDisconnect = false;
  if (!_isAttemptingReconnection) {
    _reconnectionCts.Cancel();
    _reconnectionAttempts = 0;
  }
  if (_isConnecting) {
    kLog.Info("ConnectAsync: Connection already in progress.");
    co_return false;
  }
  if (IsOpen()) {
    kLog.Info("ConnectAsync: Already connected.");
    co_return true;
  }

  _isConnecting = true;
  std::exchange(_connectionCts, CancelSource()).Cancel();
  const bool connected = co_await ConnectAsPlayer();
  _isConnecting = false;
  co_return connected;
}

Task<bool> TolvaneChat::ConnectAsPlayer() {
  try {
    const std::string socialId = Social::Instance().GetPlayer().socialId;
    if (socialId.empty()) {
      kLog.Error("ConnectAsync: Player social ID is empty.");
      throw std::runtime_error("Player social ID is empty for ConnectAsync.");
    }
    const std::string url = ChatAddress(socialId);
    kLog.Info("Connecting to WebSocket: " + WithoutToken(url));
    co_return co_await ConnectWithinLimit(url, socialId);
  } catch (...) {
    kLog.Failure("ConnectAsync: Pre-connection error: ");
    co_return false;
  }
}

Task<bool> TolvaneChat::ConnectWithinLimit(std::string url, std::string authToken) {
  const CancelSource limit(_connectionCts.Token());
  limit.CancelAfter(kConnectSeconds);
  bool connected = false;
  try {
    co_await WithCancellation(ConnectInternalAsync(url, authToken), limit.Token());
    connected = IsOpen();
    if (connected) {
      kLog.Info("ConnectAsync: Connection successful.");
    } else {
      kLog.Error(
          fmt::format("ConnectAsync: ConnectInternalAsync completed but state is {}.", NameOf(ConnectionState())));
    }
  } catch (const Cancelled&) {
    if (_connectionCts.IsCancelled()) {
      kLog.Info("ConnectAsync: Connection attempt cancelled by system/caller.");
    } else if (limit.IsCancelled()) {
      kLog.Error("ConnectAsync: Connection attempt timed out.");
    } else {
      kLog.Failure("ConnectAsync: Connection attempt cancelled: ");
    }
  } catch (...) {
    kLog.Error("ConnectAsync: Error during connection attempt: " + FailureMessage() + " - at ConnectInternalAsync");
  }
  // Given up, the attempt must end underneath too: the next one would find it still under way and open nothing.
  if (!connected && ConnectionState() == WebSocketState::Connecting) {
    co_await _chatClientInstance->DisconnectAsync();
  }
  co_return connected;
}

// A failed handshake raises no status, so this waits on until a later connection does.
Task<> TolvaneChat::ConnectInternalAsync(std::string url, std::string authToken) {
  const Completion<bool> firstStatus;
  const Subscription listening = _chatClientInstance->ConnectionStatusChanged.Connect(
      [firstStatus](ChatClient&, const ConnectionStatusEventArgs& status) {
        firstStatus.Complete(status.IsConnected);
      });
  try {
    co_await _chatClientInstance->ConnectAsync(url, authToken);
    const bool connected = co_await firstStatus.GetTask();
    _chatClientInstance->ConnectionStatusChanged.Disconnect(listening);
    if (!connected) {
      throw ConnectionException("ConnectInternalAsync: WebSocket connection failed. Reason from ChatClient: Succeeded");
    }
    kLog.Info("ConnectInternalAsync: Connection reported as successful by ChatClient.");
  } catch (...) {
    _chatClientInstance->ConnectionStatusChanged.Disconnect(listening);
    kLog.Failure("ConnectInternalAsync: Exception: ");
    throw;
  }
}

}  // namespace brawnik::social
