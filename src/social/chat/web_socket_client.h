#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/signal.h"
#include "platform/runtime/task.h"

namespace brawnik::social {

enum class WebSocketState { Connecting, Open, Closing, Closed };

inline std::string_view NameOf(WebSocketState state) {
  constexpr std::string_view kNames[] = {"Connecting", "Open", "Closing", "Closed"};
  return kNames[static_cast<int>(state)];
}

// What the chat client needs of a transport. Every event is raised on the main loop.
class IWebSocketClient {
 public:
  using Headers = std::vector<std::pair<std::string, std::string>>;

  virtual ~IWebSocketClient() = default;

  virtual WebSocketState State() const = 0;
  // A failed attempt shows in OnError and State, and does not fail the task.
  virtual Task<> ConnectAsync(std::string url, Headers headers) = 0;
  virtual Task<> CloseAsync() = 0;
  virtual Task<> SendTextAsync(std::string data) = 0;
  virtual void Dispose() {}

  Signal<> OnOpen;
  Signal<const std::string& /*reason*/> OnClose;
  Signal<const std::string& /*message*/> OnError;
  Signal<const std::string& /*bytes*/> OnMessage;
};

}  // namespace brawnik::social
