/*
 * Wraps the callbacks of a WebSocketStream in tasks that can be awaited. Each operation makes a
 * Completion, hands the stream a callback that settles it, and waits for its task. The constructor
 * hooks polling to the network phase, which moves the stream along.
 */
#include "platform/net/web_socket.h"

#include <utility>

#include "platform/runtime/runtime.h"
#include "platform/storage/app_settings.h"

namespace brawnik {
namespace {

// Makes the callback for operations without a result: a null exception pointer means success. It
// captures its own copy of the completion, so it does not depend on the caller's local variable.
WebSocketStream::Done Settling(const Completion<>& outcome) {
  return [outcome](std::exception_ptr failure) { failure ? outcome.Fail(failure) : outcome.Complete(); };
}

}  // namespace

WebSocket::WebSocket() {
  Runtime::Current().At(Phase::Network).Connect(*this, [this] { stream_.Poll(); });
}

std::string_view WebSocket::StateName() const {
  // The state's number is the index, so the names must keep the order of the enum's values.
  constexpr std::string_view kNames[] = {"None",          "Connecting", "Open",   "CloseSent",
                                         "CloseReceived", "Closed",     "Aborted"};
  return kNames[static_cast<int>(CurrentState())];
}

Task<> WebSocket::ConnectAsync(std::string url, Options options) {
  const Completion<> connected;
  // Replaces whatever file the caller put in the options.
  options.extraCaFile = Service<AppSettings>().caFile;
  stream_.Connect(url, std::move(options), Settling(connected));
  co_await connected.GetTask();
}

Task<WebSocket::Chunk> WebSocket::ReceiveAsync(std::size_t maxBytes) {
  const Completion<Chunk> received;
  // The failure is looked at first, so a chunk that comes with one is dropped.
  stream_.Receive(maxBytes, [received](std::exception_ptr failure, Chunk chunk) {
    failure ? received.Fail(failure) : received.Complete(chunk);
  });
  co_return co_await received.GetTask();
}

// The text is taken by value, so the coroutine owns it however long the caller's string lives.
Task<> WebSocket::SendTextAsync(std::string text) {
  const Completion<> sent;
  stream_.SendText(std::move(text), Settling(sent));
  co_await sent.GetTask();
}

// Finishes once the stream calls back about the close, and rethrows a failure it reports to
// whoever awaits.
Task<> WebSocket::CloseAsync(int status, std::string description) {
  const Completion<> closed;
  stream_.Close(status, std::move(description), Settling(closed));
  co_await closed.GetTask();
}

std::string CloseStatusName(int status) {
  // Codes without an entry come out as digits: 1006 gives "1006".
  constexpr std::pair<int, const char*> kNames[] = {{1000, "NormalClosure"},
                                                    {1001, "EndpointUnavailable"},
                                                    {1002, "ProtocolError"},
                                                    {1003, "InvalidMessageType"},
                                                    {1005, "Empty"},
                                                    {1007, "InvalidPayloadData"},
                                                    {1008, "PolicyViolation"},
                                                    {1009, "MessageTooBig"},
                                                    {1010, "MandatoryExtension"},
                                                    {1011, "InternalServerError"}};
  for (const auto& [code, name] : kNames) {
    if (code == status) return name;
  }
  return std::to_string(status);
}

}  // namespace brawnik
