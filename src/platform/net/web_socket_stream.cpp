/*
 * Drives one TLS websocket connection as a state machine whose handlers and callbacks run only
 * while the owner polls. Connecting goes from a name lookup on its own thread through TCP, TLS and
 * the websocket upgrade, each step starting the next from its completion handler. A poll step runs
 * either one queued callback of the caller or at most one library handler. Bytes read from TLS
 * pass a frame header scanner before the websocket parses them. Failure, abort and orderly close
 * all finish in `End`, where the first outcome wins.
 */
#include "platform/net/web_socket_stream.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <chrono>
#include <deque>
#include <future>
#include <thread>

#include "platform/net/web_socket_address.h"
#include "platform/net/web_socket_frame_scanner.h"

namespace brawnik {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;
using Endpoints = tcp::resolver::results_type;

constexpr std::chrono::seconds kHandshakeLimit{30};
// A silent peer is pinged after half of this, and given up after all of it.
constexpr std::chrono::seconds kSilenceLimit{60};
// A peer that floods the connection must not hold up the frame.
constexpr int kMaxStepsPerPoll = 256;

// Builds the exception without throwing it, so that it can wait in a queued callback.
template <class Error = std::runtime_error>
std::exception_ptr Failure(const std::string& text) {
  return std::make_exception_ptr(Error(text));
}

// A lookup cannot be interrupted, so it gets a thread that nobody waits for and that shares only the answer.
std::future<Endpoints> LookUp(const WebSocketAddress& address) {
  // The address is copied because the thread may outlive the session. What `resolve` throws is
  // kept in the future and thrown again by `get` in WatchConnect.
  std::packaged_task<Endpoints()> lookup([address] {
    asio::io_context io;
    return tcp::resolver(io).resolve(address.host, address.port);
  });
  // The future has to be taken before the task moves into the thread.
  std::future<Endpoints> answer = lookup.get_future();
  // A future of a packaged_task, unlike one of std::async, does not wait in its destructor, so
  // dropping the session during a lookup does not block.
  std::thread(std::move(lookup)).detach();
  return answer;
}

// The length is given because a plain literal would end at the zero, which must be found too.
bool HoldsLineBreak(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

// The layer below the websocket: each read is shown to a FrameHeaderScanner before the websocket gets it.
template <class NextLayer>
class FrameHeaderGuard {
 public:
  using executor_type = typename NextLayer::executor_type;

  template <class... Args>
  explicit FrameHeaderGuard(Args&&... args) : next_(std::forward<Args>(args)...) {}

  executor_type get_executor() noexcept { return next_.get_executor(); }
  NextLayer& next_layer() { return next_; }

  template <class Buffers, class Handler>
  auto async_write_some(const Buffers& buffers, Handler&& handler) {
    return next_.async_write_some(buffers, std::forward<Handler>(handler));
  }

  template <class Buffers, class Handler>
  auto async_read_some(const Buffers& buffers, Handler&& handler) {
    // The buffers are copied into the handler because the bytes arrive only later. It also keeps
    // `this`, so the guard must stay where it is while a read is pending.
    return next_.async_read_some(
        buffers, [this, buffers, handler = std::forward<Handler>(handler)](error_code error, std::size_t size) mutable {
          Scan(buffers, size);
          std::move(handler)(error, size);
        });
  }

 private:
  template <class Buffers>
  void Scan(const Buffers& buffers, std::size_t size) {
    // A read may fill several buffers and end inside one: 10 bytes over parts of 4 and 16 are
    // scanned as 4, then 6.
    for (auto part = asio::buffer_sequence_begin(buffers); size > 0 && part != asio::buffer_sequence_end(buffers);
         ++part) {
      const asio::mutable_buffer bytes = *part;
      const std::size_t taken = std::min(size, bytes.size());
      scanner_.Take(static_cast<unsigned char*>(bytes.data()), taken);
      size -= taken;
    }
  }

  NextLayer next_;
  // One scanner serves all reads, as a frame header can be split between two of them.
  FrameHeaderScanner scanner_;
};

// The library ends the connection through these.
template <class NextLayer>
void teardown(boost::beast::role_type role, FrameHeaderGuard<NextLayer>& stream, error_code& error) {
  boost::beast::teardown(role, stream.next_layer(), error);
}

template <class NextLayer, class Handler>
void async_teardown(boost::beast::role_type role, FrameHeaderGuard<NextLayer>& stream, Handler&& handler) {
  boost::beast::async_teardown(role, stream.next_layer(), std::forward<Handler>(handler));
}

using Tls = asio::ssl::stream<tcp::socket>;
using Stream = websocket::stream<FrameHeaderGuard<Tls>, /*deflateSupported=*/false>;

}  // namespace

// The library's handlers only note outcomes in `due_`; the caller's callbacks run later, outside the library.
class WebSocketStream::Session {
 public:
  State CurrentState() const { return state_; }

  void Connect(const std::string& url, Options options, Done done) {
    if (state_ != State::None) return Report(std::move(done), Failure("The websocket has already been used"));
    state_ = State::Connecting;
    connecting_ = std::move(done);
    // One deadline spans everything from the lookup to the websocket upgrade; WatchConnect checks
    // it on steps that find no callback due.
    connectDeadline_ = std::chrono::steady_clock::now() + kHandshakeLimit;
    options_ = std::move(options);
    // The state and `connecting_` are set before this, so that `End` can report a bad address,
    // header or certificate file through `done` instead of letting it throw at the caller.
    try {
      TakeAddress(url);
      PrepareStream();
      lookup_ = LookUp(address_);
    } catch (const std::exception& error) {
      End(Failure(error.what()));
    }
  }

  void Receive(std::size_t maxBytes, Received received) {
    // The refusal is queued directly, because Deliver would hand it to the receive that is already
    // waiting.
    if (state_ != State::Open || receiving_) {
      due_.push_back([received = std::move(received)] { received(Failure("The websocket cannot receive now"), {}); });
      return;
    }
    receiving_ = std::move(received);
    // Resizing may move the bytes that the previous chunk points to. A longer message comes in
    // pieces: 10000 bytes with a `maxBytes` of 4096 take at least three receives, and only the
    // last has `endOfMessage` set.
    chunk_.resize(maxBytes);
    stream_->async_read_some(asio::buffer(chunk_), [this](error_code error, std::size_t size) { OnRead(error, size); });
  }

  void SendText(std::string text, Done done) {
    if (state_ != State::Open) return Report(std::move(done), Failure("The websocket is not open"));
    outbox_.push_back({std::move(text), std::move(done)});
    // A size of 1 means that nothing was being written. Otherwise the handler of the current write
    // goes on to this message, since the library allows one write at a time.
    if (outbox_.size() == 1) WriteNext();
  }

  void Close(int status, const std::string& description, Done done) {
    // BeginClose changes the state, so the next line then takes `done` in. A later Close only
    // joins the wait, and its status is ignored. After an orderly close it succeeds, but before
    // opening or after an abort it fails.
    if (state_ == State::Open) BeginClose(status, description);
    if (state_ == State::CloseSent || state_ == State::CloseReceived) return closing_.push_back(std::move(done));
    Report(std::move(done), state_ == State::Closed ? nullptr : Failure("The websocket is not open"));
  }

  // Settles everything that waits. Without a failure the connection was closed in good order.
  void End(std::exception_ptr failure) {
    if (HasEnded()) return;
    state_ = failure ? State::Aborted : State::Closed;
    error_code ignored;
    if (stream_) Socket().close(ignored);

    // Even an orderly close fails a send or receive that was still waiting; only those who called
    // Close get success.
    const std::exception_ptr cutShort = failure ? failure : Failure("The websocket was closed");
    Report(std::exchange(connecting_, nullptr), cutShort);
    // The messages themselves stay in the deque, because a write under way points into the front
    // text.
    for (Outgoing& message : outbox_) Report(std::exchange(message.done, nullptr), cutShort);
    for (Done& done : std::exchange(closing_, {})) Report(std::move(done), failure);
    Deliver(cutShort, {});
  }

  bool Step() {
    if (!due_.empty()) {
      // The callback leaves the queue before it runs, since it may queue others. Running one per
      // step lets Poll notice in between that the stream was destroyed.
      const std::function<void()> callback = std::move(due_.front());
      due_.pop_front();
      callback();
      return true;
    }
    if (state_ == State::Connecting) WatchConnect();
    // An io_context that ran out of work stays stopped, and would run nothing more without this.
    io_.restart();
    // False tells Poll that nothing is ready now. The second check catches callbacks that
    // WatchConnect queued, such as that of a timeout.
    return (!HasEnded() && io_.poll_one() > 0) || !due_.empty();
  }

 private:
  struct Outgoing {
    std::string text;
    Done done;
  };

  bool HasEnded() const { return state_ == State::Closed || state_ == State::Aborted; }
  Tls& TlsLayer() { return stream_->next_layer().next_layer(); }
  tcp::socket& Socket() { return TlsLayer().next_layer(); }

  void Report(Done done, std::exception_ptr failure) {
    if (done) due_.push_back([done = std::move(done), failure] { done(failure); });
  }

  // `receiving_` is emptied here, before the callback runs, so the callback can start the next
  // Receive.
  void Deliver(std::exception_ptr failure, Chunk chunk) {
    if (!receiving_) return;
    due_.push_back([received = std::exchange(receiving_, nullptr), failure, chunk] { received(failure, chunk); });
  }

  void TakeAddress(const std::string& url) {
    const std::optional<WebSocketAddress> address = WebSocketAddress::Parse(url);
    if (!address) throw std::invalid_argument("The address is not a valid wss:// address");
    address_ = *address;
  }

  void PrepareStream() {
    // The stream takes its verify mode and lowest TLS version from the context when it is made, so
    // they are set before `emplace`.
    asio::ssl::context tls(asio::ssl::context::tls_client);
    tls.set_verify_mode(asio::ssl::verify_peer);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    // The folder is read one authority at a time; parsing the whole bundle would cost several frames.
    SSL_CTX_set_default_verify_dir(tls.native_handle());
    if (!options_.extraCaFile.empty()) tls.load_verify_file(options_.extraCaFile);

    stream_.emplace(io_, tls);
    ExpectHost();
    AddHeaders();
    // The handshake limit also covers closing, so a Close ends under continued polling even if the
    // peer never answers it.
    stream_->set_option(websocket::stream_base::timeout{kHandshakeLimit, kSilenceLimit, /*keep_alive_pings=*/true});
    // Each text stays one frame whatever its size. The write buffer only sets how much is masked
    // at a time: with 16384 bytes, a text of 40000 goes out in three pieces.
    stream_->auto_fragment(false);
    stream_->write_buffer_bytes(static_cast<std::size_t>(options_.sendBufferSize));
    // A frame whose header declares more is refused before any of it is read, with a close handshake.
    stream_->read_message_max(kMaxMessageSize);
    stream_->control_callback([this](websocket::frame_type frame, boost::beast::string_view) {
      if (frame == websocket::frame_type::close) OnCloseFrame();
    });
  }

  void ExpectHost() {
    SSL* tls = TlsLayer().native_handle();
    // Verifying the peer alone would accept a valid certificate of some other host; this ties it
    // to the name.
    if (SSL_set1_host(tls, address_.host.c_str()) != 1) throw std::invalid_argument("The host name is not valid");
    error_code notAnIpAddress;
    asio::ip::make_address(address_.host, notAnIpAddress);
    // The TLS server name extension carries only DNS names, so it is left out for an IP address.
    if (notAnIpAddress) SSL_ctrl(tls, SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name, address_.host.data());
  }

  void AddHeaders() {
    constexpr std::size_t kMaxHeaderSize = 32 * 1024;
    for (const auto& [name, value] : options_.headers) {
      // A line break would end the header early and let the rest pass as another one.
      if (HoldsLineBreak(name + value)) throw std::invalid_argument("A request header holds a line break");
      if (name.size() + value.size() > kMaxHeaderSize) throw std::invalid_argument("A request header is too long");
    }
    // The decorator runs later, when Upgrade builds the request, so it reads the headers from the
    // member. `set` replaces: of two headers with the same name, the last remains.
    stream_->set_option(websocket::stream_base::decorator([this](websocket::request_type& request) {
      for (const auto& [name, value] : options_.headers) request.set(name, value);
    }));
  }

  void WatchConnect() {
    if (std::chrono::steady_clock::now() > connectDeadline_) return End(Failure("The connection attempt timed out"));
    // `get` below leaves the future invalid, so the connect starts once, while later steps still
    // check the deadline.
    if (!lookup_.valid() || lookup_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    try {
      asio::async_connect(Socket(), lookup_.get(),
                          [step = Then(&Session::StartTls)](error_code error, const tcp::endpoint&) { step(error); });
    } catch (const boost::system::system_error& error) {
      End(Failure(error.code().message()));
    }
  }

  // A handler that takes the next step, or ends the connection when this one failed.
  std::function<void(error_code)> Then(void (Session::*next)()) {
    // The plain `this` relies on handlers running only inside Step, while Poll holds the session.
    return [this, next](error_code error) { error ? End(Failure(error.message())) : (this->*next)(); };
  }

  void StartTls() {
    // These options need an open socket, which async_connect provides. They only tune the
    // connection, so a failure to set them does not end it.
    error_code ignored;
    Socket().set_option(tcp::no_delay(true), ignored);
    Socket().set_option(tcp::socket::receive_buffer_size(options_.receiveBufferSize), ignored);
    Socket().set_option(tcp::socket::send_buffer_size(options_.sendBufferSize), ignored);
    TlsLayer().async_handshake(asio::ssl::stream_base::client, Then(&Session::Upgrade));
  }

  void Upgrade() { stream_->async_handshake(address_.authority, address_.target, Then(&Session::OnOpen)); }

  void OnOpen() {
    state_ = State::Open;
    Report(std::exchange(connecting_, nullptr), nullptr);
  }

  void OnRead(error_code error, std::size_t size) {
    if (error) return OnReadError(error);
    Deliver(nullptr, {.kind = stream_->got_text() ? Chunk::Kind::Text : Chunk::Kind::Binary,
                      .bytes = {chunk_.data(), size},
                      .endOfMessage = stream_->is_message_done()});
  }

  void OnReadError(error_code error) {
    // Once the peer's close frame is answered, it does not matter how the peer hangs up.
    if (state_ == State::CloseReceived) return End(nullptr);
    // Our own close handshake takes over the reading, and settles the receive when it ends.
    if (state_ != State::CloseSent) End(Failure<WebSocketProtocolError>(error.message()));
  }

  // The library answers the frame by itself, as part of the read that met it.
  void OnCloseFrame() {
    // The waiting receive gets its Close chunk here. The same read then completes with an error,
    // which OnReadError turns into an orderly end because of the state set here.
    if (HasEnded()) return;
    state_ = State::CloseReceived;
    Chunk chunk{.kind = Chunk::Kind::Close, .endOfMessage = true};
    if (stream_->reason().code != websocket::close_code::none) chunk.closeStatus = stream_->reason().code;
    Deliver(nullptr, chunk);
  }

  void WriteNext() {
    if (outbox_.empty()) {
      // The close frame waits for an empty outbox: with two texts waiting, the handler of the
      // second write gets here. After the peer's close frame nothing is sent, as the library
      // answers that itself.
      if (state_ == State::CloseSent) stream_->async_close(farewell_, [this](error_code error) { OnClosed(error); });
      return;
    }
    stream_->async_write(asio::buffer(outbox_.front().text), [this](error_code error, std::size_t) {
      if (error) return End(Failure<WebSocketProtocolError>(error.message()));
      // The message is popped only now, since the write used its text until it completed.
      Report(std::move(outbox_.front().done), nullptr);
      outbox_.pop_front();
      WriteNext();
    });
  }

  void BeginClose(int status, std::string_view description) {
    state_ = State::CloseSent;
    farewell_.code = static_cast<std::uint16_t>(status);
    // A control frame holds 125 bytes and the status takes 2, so a description of 200 bytes is cut
    // to 123.
    farewell_.reason.assign(description.data(), std::min(description.size(), farewell_.reason.max_size()));
    if (outbox_.empty()) WriteNext();
  }

  // Many servers hang up after their close frame without ending TLS first, which loses nothing.
  void OnClosed(error_code error) {
    const bool orderly = !error || error == asio::ssl::error::stream_truncated || state_ == State::CloseReceived;
    End(orderly ? nullptr : Failure(error.message()));
  }

  State state_ = State::None;
  Options options_;
  WebSocketAddress address_;
  std::future<Endpoints> lookup_;
  std::chrono::steady_clock::time_point connectDeadline_;

  std::vector<char> chunk_;
  std::deque<Outgoing> outbox_;  // The front one is being written.
  websocket::close_reason farewell_;

  Done connecting_;
  Received receiving_;
  std::vector<Done> closing_;
  std::deque<std::function<void()>> due_;

  // Declared before the stream so that it is destroyed after it, as the stream's socket and timer
  // belong to it.
  asio::io_context io_{1};
  std::optional<Stream> stream_;
};

WebSocketStream::WebSocketStream() : session_(std::make_shared<Session>()) {}
WebSocketStream::~WebSocketStream() = default;

WebSocketStream::State WebSocketStream::CurrentState() const { return session_->CurrentState(); }

void WebSocketStream::Connect(const std::string& url, Options options, Done done) {
  session_->Connect(url, std::move(options), std::move(done));
}

void WebSocketStream::Receive(std::size_t maxBytes, Received received) {
  session_->Receive(maxBytes, std::move(received));
}

void WebSocketStream::SendText(std::string text, Done done) { session_->SendText(std::move(text), std::move(done)); }

void WebSocketStream::Close(int status, std::string description, Done done) {
  session_->Close(status, description, std::move(done));
}

// Before any Connect this also uses the stream up, and a later Connect is refused. Waiting
// callbacks hear of it in the next Poll.
void WebSocketStream::Abort() { session_->End(Failure("The websocket was aborted")); }

void WebSocketStream::Poll() {
  // A callback may destroy this stream, which leaves the copy as the session's only owner.
  const std::shared_ptr<Session> session = session_;
  // A count of 1 means that a callback destroyed the stream, and the callbacks left are dropped.
  // Steps beyond the limit wait for the next Poll.
  for (int step = 0; step < kMaxStepsPerPoll && session.use_count() > 1; ++step) {
    if (!session->Step()) return;
  }
}

}  // namespace brawnik
