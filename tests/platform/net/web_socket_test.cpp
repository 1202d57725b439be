/*
 * Connects sockets to a chat server on loopback and checks the messages, close codes and errors at
 * both ends. Calls to the server make it ping, push or close, and what it has seen is read back as
 * its record. Socket operations are tasks that move on only while the test pumps, so several can
 * be left pending at once to test their order.
 */
#include "platform/net/web_socket.h"

#include "platform/storage/app_settings.h"
#include "support/loopback_chat.h"
#include "support/pump.h"
#include "support/test_runtime.h"

namespace brawnik {
namespace {

using State = WebSocket::State;
using testing::HasSubstr;
using testing::ThrowsMessage;

class WebSocketTest : public testing::Test {
 protected:
  WebSocketTest() { Service<AppSettings>().caFile = backend.CaFile(); }

  void Connect() { PumpUntilDone(socket.ConnectAsync(echoUrl, {})); }

  Task<std::string> ReceiveMessage() {
    std::string message;
    // The chunk is appended in the loop's step, before the condition is tested, so the bytes of
    // the final chunk are included too.
    for (WebSocket::Chunk chunk; !chunk.endOfMessage; message += chunk.bytes) {
      chunk = co_await socket.ReceiveAsync(8192);
      EXPECT_LE(chunk.bytes.size(), 8192u);
    }
    co_return message;
  }

  int CloseCodeAtServer() {
    // The server records the close in its own time, perhaps after the client's task is done.
    PumpUntil([&] { return !server.Seen("close_codes").empty(); });
    return server.Seen("close_codes")[0];
  }

  LoopbackBackend backend;
  LoopbackChat server{backend};
  // Built from `server`, which is built from `backend`, so the order of these members matters.
  const std::string echoUrl = "wss://" + server.Host() + "/echo";
  TestRuntime runtime;
  // Declared last and so destroyed first, while the runtime and the server still exist.
  WebSocket socket;
};

TEST_F(WebSocketTest, OverlappingSendsArriveInOrderAndBeforeTheClose) {
  Connect();
  // The first text needs at least 37 chunks of 8192 bytes, the second is an empty message that
  // must still arrive as one, and the third has characters of two bytes.
  const std::vector<std::string> texts{std::string(300'000, 'x'), "", "grüß dich"};
  // Nothing waits between the sends, so the socket itself must queue them.
  for (const std::string& text : texts) socket.SendTextAsync(text).Forget();
  for (const std::string& text : texts) EXPECT_EQ(PumpUntilDone(ReceiveMessage()), text);

  const Task<> lastSend = socket.SendTextAsync("bye");
  PumpUntilDone(socket.CloseAsync(1000, "done"));
  // Never pumped for by itself: closing must let the earlier send finish first.
  EXPECT_NO_THROW(lastSend.Result());
  EXPECT_EQ(socket.CurrentState(), State::Closed);
  EXPECT_EQ(CloseCodeAtServer(), 1000);
}

TEST_F(WebSocketTest, AnswersPingsAndTheServersClose) {
  Connect();
  const Task<WebSocket::Chunk> next = socket.ReceiveAsync(16);
  server.Call("ping");
  PumpUntil([&] { return server.Seen("pongs") == 1; });
  // The ping is answered while a receive is pending, but must not be handed to the caller as a
  // chunk.
  EXPECT_FALSE(next.IsDone());

  server.Call("close", {{"code", 1001}});
  EXPECT_EQ(PumpUntilDone(next).closeStatus, 1001);
  // The client replies with the code that the server sent.
  EXPECT_EQ(CloseCodeAtServer(), 1001);
  PumpUntil([&] { return socket.CurrentState() == State::Closed; });
}

TEST_F(WebSocketTest, RefusesWhatItCannotTrustWithoutQuotingIt) {
  const std::string port = server.Host().substr(server.Host().find(':'));
  const struct {
    std::string url, caFile, header, error;
  } cases[] = {
      {echoUrl, "", "secret", "certificate verify failed"},
      // The server's own address written as IPv6, which its certificate does not name; no hosts file is read.
      {"wss://[::ffff:127.0.0.1]" + port + "/echo", backend.CaFile(), "secret", "certificate verify failed"},
      {"ws://127.0.0.1" + port + "/echo?secret", backend.CaFile(), "secret", "not a valid wss:// address"},
      {echoUrl + "?secret\r\nEvil: 1", backend.CaFile(), "secret", "not a valid wss:// address"},
      {echoUrl, backend.CaFile(), "secret\r\nEvil: 1", "line break"},
  };
  for (const auto& [url, caFile, header, error] : cases) {
    Service<AppSettings>().caFile = caFile;
    WebSocket attempt;
    const Task<> connect = attempt.ConnectAsync(url, {.headers = {{"Authorization", header}}});
    // Each case hides the word "secret" in its URL or header. The error must give the reason
    // without repeating that word, as such text may end up in a log.
    EXPECT_THAT([&] { PumpUntilDone(connect); },
                ThrowsMessage<std::exception>(AllOf(HasSubstr(error), Not(HasSubstr("secret")))))
        << url;
    EXPECT_EQ(attempt.CurrentState(), State::Aborted);
  }
  // Every attempt must fail before a handshake reaches the server.
  EXPECT_THAT(server.Seen("handshakes"), testing::IsEmpty());
}

TEST_F(WebSocketTest, AMessageAboveSixteenMebibytesClosesAsTooBig) {
  Connect();
  server.Call("push", {{"text", "x"}, {"repeat", 16 << 20}});
  // One byte too many, in fragments of 1 MiB: none is too large alone, so the limit must be
  // applied to their sum.
  server.Call("push", {{"text", "x"}, {"repeat", (16 << 20) + 1}, {"fragment", 1 << 20}});
  EXPECT_EQ(PumpUntilDone(ReceiveMessage()).size(), 16u << 20);
  EXPECT_THROW(PumpUntilDone(ReceiveMessage()), WebSocketProtocolError);
  EXPECT_EQ(CloseCodeAtServer(), 1009);
}

TEST_F(WebSocketTest, AFrameThatDeclaresTooMuchIsRefusedOnItsHeader) {
  // In a frame header 7f announces a length of 64 bits. 0x1000001 is 16 MiB plus one byte, hence
  // "too big" (1009); a length with its top bit set is forbidden by the protocol itself (1002).
  const struct {
    std::string length;
    int code;
  } cases[] = {{"7f0000000001000001", 1009}, {"7f8000000000000001", 1002}, {"7fffffffffffffffff", 1002}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].length);
    WebSocket refusing;
    PumpUntilDone(refusing.ConnectAsync(echoUrl, {}));
    // Read as payload, the next frame would arrive as part of the declared one.
    server.Call("push_frame", {{"hex_bytes", "81" + cases[i].length + "81026869"}});
    EXPECT_THROW(PumpUntilDone(refusing.ReceiveAsync(8192)), WebSocketProtocolError);
    // The record grows by one code per socket, so case i waits for entry i.
    PumpUntil([&] { return server.Seen("close_codes").size() > i; });
    EXPECT_EQ(server.Seen("close_codes")[i], cases[i].code);
  }
}

TEST_F(WebSocketTest, ATextThatIsNotUtf8FailsTheConnection) {
  Connect();
  // A text frame whose byte c3 opens a sequence of two, which 28 cannot continue.
  server.Call("push_frame", {{"hex_bytes", "8102c328"}});
  EXPECT_THROW(PumpUntilDone(ReceiveMessage()), WebSocketProtocolError);
  EXPECT_EQ(CloseCodeAtServer(), 1007);
}

TEST_F(WebSocketTest, MayBeDestroyedByItsOwnCallbackOrWhileConnecting) {
  auto doomed = std::make_unique<WebSocket>();
  PumpUntilDone(doomed->ConnectAsync(echoUrl, {}));
  const auto waiting = doomed->ReceiveAsync(16);
  // The callback destroys the socket that is calling it, while `waiting` is still pending; that
  // receive must end as cancelled rather than never.
  doomed->SendTextAsync("one").Then([&](Task<>) { doomed.reset(); });
  EXPECT_THROW(PumpUntilDone(waiting), Cancelled);

  // The temporary socket dies at the end of this statement, while its task lives on.
  const Task<> connect = WebSocket().ConnectAsync(echoUrl, {});
  EXPECT_THROW(PumpUntilDone(connect), Cancelled);
}

}  // namespace
}  // namespace brawnik
