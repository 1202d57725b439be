/*
 * Checks how TolvaneChat connects, reconnects after a loss, gives up and disconnects, against a
 * server that a test can make refuse, stall or close. The tests move the runtime's clock by hand
 * and judge the outcome by the connection state, by counted log lines and by what the server has
 * seen. Where a test attaches a status listener, it does so after the first connect, so that
 * connect is missing from the expected events. The one test of JwtHelper needs neither server nor
 * client.
 */
#include "social/chat/chat_fixture.h"
#include "social/chat/jwt_helper.h"

#include "platform/net/encoding.h"

namespace brawnik::social {
namespace {

using nlohmann::json;
using testing::ElementsAre;

class TolvaneChatTest : public ChatTest {
 protected:
  static bool Connect() { return PumpUntilDone(TolvaneChat::ConnectAsync()); }

  // The user id has to be in place before StartClient, so that the client starts under it.
  void SignInAs(const std::string& userId) {
    Restart();
    TolvaneCore::Instance->userId = userId;
    StartClient();
  }

  // The attempt must begin when the wait is over, and no earlier.
  void WaitForAttempt(double seconds) {
    // For a wait of 2 the state is checked at 1.9 s. Then at most eight calls of Frames may pass
    // until the log count rises, so an attempt that never comes fails the assertion instead of
    // looping for ever. A failed ASSERT leaves only this helper, and the calling test goes on.
    runtime->Run(seconds - 0.1);
    ASSERT_EQ(TolvaneChat::ConnectionState(), WebSocketState::Closed);
    const long before = Logged("Attempting ConnectAsync");
    for (int frame = 0; frame < 8 && Logged("Attempting ConnectAsync") == before; ++frame) runtime->Frames();
    ASSERT_EQ(TolvaneChat::ConnectionState(), WebSocketState::Connecting);
  }

  void FailAttemptAfter(double seconds) {
    WaitForAttempt(seconds);
    PumpUntilState(WebSocketState::Closed);
    // The socket closes early, but the attempt is given up only when its 15 s are over. The next
    // wait counts from there.
    runtime->Run(15);
  }
};

TEST_F(TolvaneChatTest, ConnectsOnceWithASignedTokenThatTheLogLeavesOut) {
  const Task<bool> first = TolvaneChat::ConnectAsync();
  // Read without pumping: a call made while another attempt is under way is answered false at
  // once, and one made on an open connection is answered true at once.
  EXPECT_FALSE(TolvaneChat::ConnectAsync().Result());
  EXPECT_TRUE(PumpUntilDone(first));
  EXPECT_TRUE(TolvaneChat::ConnectAsync().Result());

  const json handshakes = server.Seen("handshakes");
  ASSERT_EQ(handshakes.size(), 1u);
  EXPECT_EQ(handshakes[0]["claims"]["iat"], Clock::Now().UnixSeconds());
  // Contains compares whole entries, so the logged line has to end right after "token=". A token
  // printed behind it would break the match.
  EXPECT_THAT(log, testing::Contains("<TolvaneChat> Connecting to WebSocket: wss://" + server.Host() +
                                     "/chat_server/api/v1/ws/ts?social_id=social-me&token="));
}

TEST(JwtHelper, TimesOutgrowThirtyTwoBits) {
  // The start time still fits into 31 bits, but the expiry lies 31,104,000 s later, at
  // 2,178,104,000, which is above 2,147,483,647.
  const Runtime runtime({.wallStart = DateTime::FromUnixSeconds(2'147'000'000)});
  EXPECT_THAT(JwtHelper::GenerateJwtToken("u", "g", "secret"),
              testing::HasSubstr("." + Base64Url(R"({"sub":"u","iss":"g","iat":2147000000,"exp":2178104000})") + "."));
}

TEST_F(TolvaneChatTest, ASocialIdCannotAddToTheAddressOrTheHeaders) {
  SignInAs("a&token=b #c");
  EXPECT_TRUE(Connect());

  SignInAs("a\r\nEvil: 1");
  const Task<bool> refused = TolvaneChat::ConnectAsync();
  PumpUntilLogged("Connection Failed: A request header holds a line break");
  // The one handshake is that of the first id. The id with the line break is refused before the
  // server sees anything.
  EXPECT_EQ(server.Seen("handshakes").size(), 1u);
}

TEST_F(TolvaneChatTest, WithoutAProfileTheNetworkIsNotTouched) {
  // The runtime is let go before its data folder is deleted, and no StartClient follows the
  // restart, so there is no profile to take an id from.
  runtime.reset();
  std::filesystem::remove_all(scratch.File("data"));
  Restart();
  EXPECT_FALSE(TolvaneChat::ConnectAsync().Result());
  EXPECT_EQ(Logged("ConnectAsync: Pre-connection error: Player social ID is empty for ConnectAsync."), 1);
}

TEST_F(TolvaneChatTest, ARefusedHandshakeIsKnownAfterFifteenSecondsAndStartsNoLoop) {
  server.Call("refuse");
  const Task<bool> attempt = TolvaneChat::ConnectAsync();
  PumpUntilLogged("Native WebSocket error: Connection Failed: ");
  // The socket's error is logged early, yet the task is still open at 14.9 s and ends with false
  // at 15.1 s.
  runtime->Run(14.9);
  EXPECT_FALSE(attempt.IsDone());
  runtime->Run(0.2);
  EXPECT_FALSE(attempt.Result());
  EXPECT_EQ(Logged("ConnectAsync: Connection attempt timed out."), 1);
  EXPECT_FALSE(TolvaneChat::IsAttemptingReconnection());
}

TEST_F(TolvaneChatTest, FiveFailedAttemptsEndTheLoop) {
  Connect();
  server.Call("refuse");
  DropConnection();
  // The wait doubles from 2 s and is capped at 30 s, where doubling would give 32.
  for (const double wait : {2, 4, 8, 16, 30}) FailAttemptAfter(wait);
  EXPECT_FALSE(TolvaneChat::IsAttemptingReconnection());
  EXPECT_EQ(Logged("Max reconnection attempts reached. Stopping reconnection process."), 1);

  runtime->Run(120);
  // The first Connect is not among the five, because this line is logged for attempts of the loop.
  // The 120 s show that no sixth one follows.
  EXPECT_EQ(Logged("Attempting ConnectAsync"), 5);
  server.Call("refuse", {{"refusing", false}});
  EXPECT_TRUE(Connect());
}

TEST_F(TolvaneChatTest, ASuccessStartsTheBackOffAnewAndEveryLossIsReportedOnce) {
  Connect();
  TolvaneChat::Client()->ConnectionStatusChanged.Connect([this](ChatClient&, const ConnectionStatusEventArgs& status) {
    // HearText puts its prefix and ": " before the reason, so a connect with an empty reason is
    // heard as "up: ".
    HearText(status.IsConnected ? "up" : "down")(status.Reason);
  });
  // Refusing has to begin before the close, or the first attempt after 2 s would succeed and the
  // wait would never grow to 4 s.
  server.Call("refuse");
  server.Call("close", {{"code", 1001}});
  PumpUntilState(WebSocketState::Closed);
  FailAttemptAfter(2);
  server.Call("refuse", {{"refusing", false}});
  WaitForAttempt(4);
  PumpUntilState(WebSocketState::Open);

  server.Call("push_frame", {{"hex_bytes", "8800"}});
  PumpUntilState(WebSocketState::Closed);
  // After the success the wait is 2 s again and not 8 s.
  WaitForAttempt(2);
  PumpUntilState(WebSocketState::Open);
  DropConnection();
  EXPECT_THAT(Heard(), ElementsAre("down: EndpointUnavailable", "up: ", "down: Connection closed by server",
                                   "up: ", testing::StartsWith("down: WebSocket error: ")));
}

TEST_F(TolvaneChatTest, AnAttemptThatGivesUpEndsSoThatTheNextOneConnects) {
  Connect();
  server.Call("stall");
  DropConnection();
  WaitForAttempt(2);
  // The second handshake must have reached the server, so that the 15 s run out during the stalled
  // handshake and not before it.
  PumpUntil([&] { return server.Seen("handshakes").size() == 2; });
  runtime->Run(15);
  EXPECT_EQ(Logged("ConnectAsync: Connection attempt timed out."), 1);
  ASSERT_EQ(TolvaneChat::ConnectionState(), WebSocketState::Closed);

  server.Call("stall", {{"stalling", false}});
  WaitForAttempt(4);
  PumpUntilState(WebSocketState::Open);
  EXPECT_EQ(Logged("Attempting ConnectAsync"), 2);
}

TEST_F(TolvaneChatTest, AFrameWithAnImpossibleLengthClosesTheConnectionAndItIsTriedAgain) {
  Connect();
  server.Call("push_frame", {{"hex_bytes", "817f8000000000000001"}});
  PumpUntilState(WebSocketState::Closed);
  WaitForAttempt(2);
  PumpUntilState(WebSocketState::Open);
  // The braces make a list with one element, so exactly one close was seen, with the code for a
  // protocol error.
  EXPECT_EQ(server.Seen("close_codes"), json{1002});
}

TEST_F(TolvaneChatTest, AHostListenerThatFailsKeepsNoOtherFromHearingTheStatus) {
  Connect();
  TolvaneChat::Client()->ConnectionStatusChanged.Connect(
      [](ChatClient&, const ConnectionStatusEventArgs&) { throw std::runtime_error("host"); });
  PumpUntilDone(TolvaneChat::DisconnectAsync());

  const Task<bool> attempt = TolvaneChat::ConnectAsync();
  PumpUntilState(WebSocketState::Open);
  runtime->Frames(2);
  ASSERT_TRUE(attempt.IsDone());
  EXPECT_TRUE(attempt.Result());
  // The listener throws once for the disconnect and once for the new connection, and the attempt
  // still ends with true.
  EXPECT_EQ(Logged("<ChatClient> Error in ConnectionStatusChanged handler: host"), 2);
}

TEST_F(TolvaneChatTest, ADisconnectClosesInGoodOrderAndStaysClosed) {
  Connect();
  TolvaneChat::OnConnectionStatusChanged().Connect([this](bool up) { Hear(up ? "up" : "down")(); });
  PumpUntilDone(TolvaneChat::DisconnectAsync());
  PumpUntil([&] { return server.Seen("close_codes") == json{1000}; });
  // Far longer than the first wait of 2 s, so a reconnection loop would have shown itself by now.
  runtime->Run(60);
  EXPECT_EQ(TolvaneChat::ConnectionState(), WebSocketState::Closed);

  const Task<bool> abandoned = TolvaneChat::ConnectAsync();
  TolvaneChat::DisconnectAsync().Forget();
  // The disconnect ends the pending attempt at once with false. As that attempt never opened, it
  // adds neither "up" nor "down" to the list below.
  EXPECT_FALSE(abandoned.Result());
  EXPECT_TRUE(Connect());
  EXPECT_THAT(Heard(), ElementsAre("down", "up"));
}

}  // namespace
}  // namespace brawnik::social
