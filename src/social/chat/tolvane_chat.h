#pragma once

#include <memory>
#include <string>

#include "platform/runtime/cancellation.h"
#include "social/chat/chat_client.h"

namespace brawnik::social {

// The one chat connection, owned by the runtime. It connects as the local player with a fresh token, and after the
// loss of an open connection tries again by itself, waiting longer each time. All its waits count game time.
class TolvaneChat : public Tracked {
 public:
  static constexpr int MaxReconnectionAttempts = 5;
  static constexpr int ReconnectionBaseDelayMs = 2000;
  static constexpr int ReconnectionMaxDelayMs = 30000;

  // Whether the connection is open now. Never fails; a refused handshake is known only after 15 seconds.
  static Task<bool> ConnectAsync();
  // Closes the connection, and makes no new one until the next ConnectAsync.
  static Task<> DisconnectAsync();

  // Empty before the first ConnectAsync.
  static Handle<ChatClient> Client();
  static bool IsInitialized();
  static bool IsAttemptingReconnection();
  static WebSocketState ConnectionState();
  static Signal<bool>& OnConnectionStatusChanged();

 private:
  static constexpr TaggedLog kLog{"TolvaneChat"};

  // How the log spells a flag.
  static const char* Flag(bool value) { return value ? "True" : "False"; }
  static bool IsOpen() { return ConnectionState() == WebSocketState::Open; }

  void Initialize();
  void CleanUp();
  Task<bool> Connect();
  Task<bool> ConnectAsPlayer();
  Task<bool> ConnectWithinLimit(std::string url, std::string authToken);
  Task<> ConnectInternalAsync(std::string url, std::string authToken);

  // tolvane_chat_reconnection.cpp
  void HandleStatus(const ConnectionStatusEventArgs& status);
  Task<> ReconnectionLoop();
  Task<bool> AttemptReconnection(CancelToken token);
  bool IsReconnectionMoot() const { return IsOpen() || _explicitDisconnect || _isConnecting; }

  Signal<bool> onConnectionStatusChanged_;
  std::unique_ptr<ChatClient> _chatClientInstance;
  bool _isInitialized = false;
  bool _isConnecting = false;
  bool _isAttemptingReconnection = false;
  bool _explicitDisconnect = false;
  int _reconnectionAttempts = 0;
  CancelSource _connectionCts;
  CancelSource _reconnectionCts;
};

}  // namespace brawnik::social
