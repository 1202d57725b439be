#pragma once

#include <optional>
#include <string>

namespace brawnik {

// The pieces of a wss:// address. There is no unencrypted form.
struct WebSocketAddress {
  std::string host;  // An IPv6 address comes without its brackets.
  std::string port;
  std::string authority;  // Host and port as the Host header spells them.
  std::string target;     // Path and query.

  static std::optional<WebSocketAddress> Parse(const std::string& url);
};

}  // namespace brawnik
