// What a real server cannot be made to do on cue, with a scripted transport in its place.
#include "social/chat/chat_client.h"

#include "services/sdk/tolvane_log.h"
#include "support/test_runtime.h"

namespace brawnik::social {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

// Connecting and closing finish at once and leave the state alone, so a test sets state itself and
// raises OnOpen or OnMessage by hand.
struct ScriptedTransport : IWebSocketClient {
  WebSocketState State() const override { return state; }
  Task<> ConnectAsync(std::string, Headers) override { co_return; }
  Task<> CloseAsync() override { co_return; }
  Task<> SendTextAsync(std::string data) override {
    // The exchange clears the flag as it reads it, so one send fails and the next succeeds. The
    // throw comes before the push, so a failed text never shows up in sent.
    if (std::exchange(failNextSend, false)) throw std::runtime_error("broken pipe");
    sent.push_back(json::parse(data));
    co_return;
  }

  WebSocketState state = WebSocketState::Open;
  bool failNextSend = false;
  std::vector<json> sent;
};

std::string Repeated(const std::string& text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

class ChatClientTest : public testing::Test {
 protected:
  ChatClientTest() {
    TolvaneLog::GetInstance(TolvaneLogLevel::Debug);
    runtime.log.OnLine.Connect([this](LogLevel, const std::string& line) { log.push_back(line); });
    client.ErrorOccurred.Connect([this](ChatClient&, const ErrorEventArgs& error) { errors.push_back(error.Title); });
  }

  Task<ChatClient::Ack> Say(const std::string& text, const CancelToken& token = {}) {
    // With true the send waits for an acknowledgement: on an open connection the task stays
    // pending until Acknowledge, the time-out or a cancellation ends it.
    return client.SendMessageAsync("c", "new_message", NewMessagePayload{text}, true, token);
  }
  // Answers a sent envelope by giving back its id. The channel is a separate argument so that a
  // test can pair a right id with a wrong channel.
  void Acknowledge(const std::string& channel, const json& envelope) {
    transport.OnMessage(
        json{{"type", "Acked"}, {"channel", channel}, {"payload", {{"source_event_id", envelope["id"]}}}}.dump());
  }

  // Declared ahead of the runtime and the client, so destroyed after them: a handler that still
  // runs during teardown has live vectors to write to.
  std::vector<std::string> log, errors;
  TestRuntime runtime;
  // The client owns the transport and deletes it. This reference is for scripting it, and must be
  // declared before the client that is built from it.
  ScriptedTransport& transport = *new ScriptedTransport;
  ChatClient client{std::unique_ptr<IWebSocketClient>(&transport)};
};

TEST_F(ChatClientTest, BadInputIsLoggedAndOnlyAnUnreadableEnvelopeIsAnError) {
  const std::string created = R"({"type": "message_created", "channel": "c", "payload": )";
  const std::string unreadable = "JSON Deserialization Error - ";
  // Pairs the bytes received with the start of the last line logged. In the third row the bad byte
  // turns into U+FFFD and 46 of 60 two-byte characters remain, none of them split. The last two
  // rows are balanced JSON, refused although well formed: one is 100,001 levels deep, the other
  // has 100,001 members.
  const std::pair<std::string, std::string> cases[] = {
      {"", "Received empty message"},
      {" {}", "Received non-JSON message:  {}"},
      {"\xff" + Repeated("é", 60), "Received non-JSON message: \uFFFD" + Repeated("é", 46) + "..."},
      {"{}", "Received message with missing type"},
      {R"({"type": "acked"})", "Received message with missing channel"},
      {R"({"type": "Typing", "channel": "c"})", "Received unhandled message type: Typing"},
      {R"({"type": "message_created", "channel": "c"})", "Received: {"},
      {created + R"({"created_at": "soon"}})", "Error processing message of type message_created: created_at"},
      {"{broken}", unreadable},
      {R"({"type": [], "channel": "c"})", unreadable},
      {created + "7}", unreadable},
      {created + "{\"id\": \"\xc3\x28\"}}", unreadable},
      {created + Repeated(R"({"a":)", 100'000) + "1" + Repeated("}", 100'001), unreadable},
      {"{" + Repeated(R"("a":1,)", 100'000) + R"("a":1})", unreadable},
  };
  client.MessageCreated.Connect([](ChatClient&, const auto&) { ADD_FAILURE() << "a message was made of it"; });
  for (const auto& [bytes, line] : cases) {
    SCOPED_TRACE(bytes.substr(0, 80));
    errors.clear();
    transport.OnMessage(bytes);
    EXPECT_THAT(log.back(), StartsWith("<ChatClient> " + line));
    // The comparison serves as the length of the vector: one title when the line is the unreadable
    // one, otherwise an empty list.
    EXPECT_EQ(errors, std::vector<std::string>(line == unreadable, "Message Parse Error"));
  }
}

TEST_F(ChatClientTest, ALongTextIsLoggedCutBetweenCharacters) {
  transport.OnMessage("{\"" + Repeated("💪", 300) + "\": 1}");
  // The ten bytes are the brace and the quote, then two emoji of four bytes each.
  EXPECT_THAT(log, Contains("<ChatClient> Received message bytes (first 10): 7B-22-F0-9F-92-AA-F0-9F-92-AA"));
  // Of 300 emoji 195 are kept whole, which with the two opening characters makes 782 bytes.
  EXPECT_THAT(log, Contains("<ChatClient> Received: {\"" + Repeated("💪", 195) + "..."));
}

TEST_F(ChatClientTest, ASendEndsOnlyByItsOwnAcknowledgementAndIsNotRepeatedAfterATimeOutOrCancellation) {
  const CancelSource cancel;
  // All three are under way together, so sent[0], sent[1] and sent[2] hold them in this order.
  const auto unanswered = Say("one"), answered = Say("two"), cancelled = Say("three", cancel.Token());
  // The id is right but the channel is not, so the first send must stay pending.
  Acknowledge("other", transport.sent[0]);
  Acknowledge("c", transport.sent[1]);
  cancel.Cancel();
  EXPECT_EQ(answered.Result().value().SourceEventId, transport.sent[1]["id"]);
  EXPECT_THROW(cancelled.Result(), Cancelled);

  // The two runs stop at 9.9 and 10.1 seconds, on either side of the time-out.
  runtime.Run(9.9);
  EXPECT_FALSE(unanswered.IsDone());
  runtime.Run(0.2);
  EXPECT_THROW(unanswered.Result(), AcknowledgmentTimeout);
  // An acknowledgement that comes after the time-out finds no send waiting and must do no harm.
  Acknowledge("c", transport.sent[0]);

  client.ProcessPendingMessages();
  EXPECT_EQ(transport.sent.size(), 3u);
  // The time-out accounts for the one error; the cancelled send reports none.
  EXPECT_THAT(errors, ElementsAre("Send Error"));
}

TEST_F(ChatClientTest, FailedAndQueuedSendsAreReplayedOneEveryFiftyMilliseconds) {
  transport.failNextSend = true;
  // The caller gets the exception, yet the message is kept for the replay below.
  EXPECT_THROW(Say("failed").Result(), std::runtime_error);
  transport.state = WebSocketState::Connecting;
  // While the connection is not open, a send finishes at once with no acknowledgement and its
  // message waits in the queue.
  EXPECT_EQ(Say("queued").Result(), std::nullopt);
  EXPECT_THAT(errors, ElementsAre("Send Error"));

  transport.state = WebSocketState::Open;
  transport.OnOpen();
  // The opening has already begun a replay. Asking for another must not start a second one beside
  // it, which would send both messages within the two frames.
  client.ProcessPendingMessages();
  runtime.Frames(2);
  ASSERT_EQ(transport.sent.size(), 1u);
  runtime.Run(1);
  ASSERT_EQ(transport.sent.size(), 2u);
  EXPECT_EQ(transport.sent[0]["payload"]["body"], "failed");
  EXPECT_EQ(transport.sent[1]["payload"]["body"], "queued");
}

TEST_F(ChatClientTest, AReplayThatFindsTheConnectionDownWaitsForTheNextOpening) {
  transport.state = WebSocketState::Connecting;
  for (const char* text : {"one", "two", "three"}) Say(text).Result();
  transport.state = WebSocketState::Open;
  // The first message goes out during this call, before the next line closes the connection. The
  // other two stay queued in their order and raise no error.
  transport.OnOpen();
  transport.state = WebSocketState::Closed;
  runtime.Run(1);
  EXPECT_THAT(errors, testing::IsEmpty());
  EXPECT_EQ(transport.sent.size(), 1u);

  transport.state = WebSocketState::Open;
  transport.OnOpen();
  runtime.Run(1);
  ASSERT_EQ(transport.sent.size(), 3u);
  EXPECT_EQ(transport.sent[1]["payload"]["body"], "two");
  EXPECT_EQ(transport.sent[2]["payload"]["body"], "three");
}

TEST_F(ChatClientTest, WhatCannotBeAnEnvelopeIsRefused) {
  EXPECT_THROW(client.SendMessageAsync("", "connect", ConnectPayload{}, false).Result(), std::invalid_argument);
  EXPECT_THROW(client.SendMessageAsync("c", "connect", RawJson{"{"}, false).Result(), JsonError);
  // Two sends are refused but one error is raised between them, so a refusal does not have to show
  // up as an event.
  EXPECT_THAT(errors, ElementsAre("Serialization Error"));
  EXPECT_THAT(transport.sent, testing::IsEmpty());
}

}  // namespace
}  // namespace brawnik::social
