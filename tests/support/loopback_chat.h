#pragma once

#include <string>

#include "support/loopback_backend.h"

namespace brawnik {

// The chat side of a LoopbackBackend. Its commands are the public methods of ChatServer in backend/chat_server.py.
// What a command sends to the client goes out later, but in the order of the commands.
class LoopbackChat {
 public:
  explicit LoopbackChat(LoopbackBackend& backend) : backend_(backend), host_(backend.Call("start_chat")) {}

  const std::string& Host() const { return host_; }

  nlohmann::json Call(const std::string& method, nlohmann::json arguments = {}) {
    arguments["method"] = method;
    return backend_.Call("chat", arguments);
  }
  // "handshakes", "envelopes" and "close_codes" are lists, oldest first; "pongs" is a count.
  nlohmann::json Seen(const std::string& what) { return Call("seen", {{"what", what}}); }

  static nlohmann::json Envelope(const std::string& type, const std::string& channel, const nlohmann::json& payload) {
    return {{"id", "event"}, {"type", type}, {"channel", channel}, {"payload", payload}};
  }
  // A message record from the player "pat".
  static nlohmann::json Record(const std::string& id, const std::string& type, const nlohmann::json& content) {
    return {{"id", id}, {"sender", "pat"}, {"sender_name", "Pat"}, {"payload_type", type}, {"payload", content}};
  }
  static nlohmann::json TextRecord(const std::string& id, const std::string& text) {
    return Record(id, "text", {{"text_message", text}});
  }

 private:
  LoopbackBackend& backend_;
  std::string host_;
};

}  // namespace brawnik
