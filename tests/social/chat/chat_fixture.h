#pragma once

#include <algorithm>

#include "social/chat/tolvane_chat.h"
#include "social/social_fixture.h"
#include "support/loopback_chat.h"

namespace brawnik::social {

// A started client with a chat server to connect to. A token in any line of the log fails the test.
class ChatTest : public SocialTest {
 protected:
  ChatTest() {
    settings.productionChatHost = server.Host();
    Restart();
    StartClient();
    Heard();
  }

  ~ChatTest() override {
    runtime.reset();
    for (const nlohmann::json& handshake : server.Seen("handshakes")) {
      const std::string token = handshake["token"];
      EXPECT_THAT(log, Not(Contains(testing::HasSubstr(token.substr(token.rfind('.'))))));
    }
  }

  long Logged(const std::string& text) const {
    return std::ranges::count_if(log, [&](const std::string& line) { return line.find(text) != line.npos; });
  }
  void PumpUntilLogged(const std::string& text, long times = 1) {
    PumpUntil([&] { return Logged(text) >= times; });
  }
  void PumpUntilState(WebSocketState state) {
    PumpUntil([&] { return TolvaneChat::ConnectionState() == state; });
  }
  void DropConnection() {
    server.Call("drop");
    PumpUntilState(WebSocketState::Closed);
  }

  LoopbackChat server{backend};
};

}  // namespace brawnik::social
