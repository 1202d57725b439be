#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brawnik {

// The peer broke the protocol, sent too much, fell silent or left without closing.
struct WebSocketProtocolError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One websocket connection over TLS, with the server's certificate and name verified. It is used for one connect.
//
// No call blocks, the destructor included. Work advances in Poll(), and only there do callbacks run; a callback may
// start further operations or destroy the stream. Callbacks still waiting at destruction are dropped. No error text
// quotes the address or a header, since both carry credentials.
//
// Most code wants WebSocket, which joins the frame loop and answers with tasks. This header stays free of the
// project's other headers because its source is slow to compile.
class WebSocketStream {
 public:
  enum class State { None, Connecting, Open, CloseSent, CloseReceived, Closed, Aborted };

  struct Options {
    std::vector<std::pair<std::string, std::string>> headers;
    std::string extraCaFile;  // Trusted besides the system's authorities.
    int receiveBufferSize = 16 * 1024;
    int sendBufferSize = 16 * 1024;
  };

  struct Chunk {
    enum class Kind { Text, Binary, Close };

    Kind kind = Kind::Text;
    std::string_view bytes;  // Valid until the next Receive.
    bool endOfMessage = false;
    std::optional<int> closeStatus;
  };

  // `failure` is null on success.
  using Done = std::function<void(std::exception_ptr failure)>;
  using Received = std::function<void(std::exception_ptr failure, Chunk chunk)>;

  // A frame header that declares a longer incoming message fails the receive and closes the connection with status
  // 1009, before any of the message is read. A header whose 64-bit length has its top bit set closes it with 1002.
  static constexpr std::size_t kMaxMessageSize = 16 * 1024 * 1024;

  WebSocketStream();
  WebSocketStream(const WebSocketStream&) = delete;
  WebSocketStream& operator=(const WebSocketStream&) = delete;
  ~WebSocketStream();

  State CurrentState() const;

  void Connect(const std::string& url, Options options, Done done);
  // One at a time. Pings are answered while a receive waits.
  void Receive(std::size_t maxBytes, Received received);
  // Sends one frame, after those already waiting.
  void SendText(std::string text, Done done);
  // Ends when the close handshake has, whichever side began it. Waiting sends go out first.
  void Close(int status, std::string description, Done done);
  // Drops the connection without a handshake and fails whatever waits.
  void Abort();

  void Poll();

 private:
  class Session;
  std::shared_ptr<Session> session_;
};

}  // namespace brawnik
