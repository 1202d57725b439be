/*
 * Runs the team chat manager against a loopback chat server and a scripted backend, from the first
 * lookup to shutdown. Enter fetches the manager and turns its events into short lines such as
 * "new: m1", which Heard hands over. Messages come in through Push or as echoes of what the
 * manager sends, and the envelopes kept by the server show what went out. A test sets roles,
 * replies and the server's manner first, acts, and then waits on Events, EventsOf or
 * EnvelopesAtServer before it asserts, as nothing arrives by itself.
 */
#include <fmt/format.h>

#include "services/sdk/remote_config.h"
#include "social/chat/chat_fixture.h"
#include "social/chat/team_chat_manager.h"
#include "social/team/team_manager.h"

namespace brawnik::social {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// A team's channel is "team_" followed by its id, here "ours".
constexpr const char* kChannel = "team_ours";

std::string Hex(const std::string& bytes) {
  std::string hex;
  // The byte is taken as unsigned because a signed one from 0x80 up would be formatted as a
  // negative number.
  for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
  return hex;
}

// A join request's id holds the time, so it goes by who asked.
std::string Name(const ChatMessageRef& message) {
  const auto* request = message->As<JoinRequestMessage>();
  return request ? request->RequestingSocialId : message->ID;
}

class TeamChatTest : public ChatTest {
 protected:
  // Ann's role 0 is a request to join that is still pending, so she is the requester that leaders
  // hear of below.
  TeamChatTest() { backend.Call("add_team", {{"team_id", "ours"}, {"roles", {{kMe, 1}, {"ann", 0}}}}); }

  static Handle<TeamChatManager> Current() { return PumpUntilDone(TeamChatManager::GetCurrentTeamChatAsync()); }

  // Not part of the constructor, so that a test can set roles before the manager exists. General
  // events are connected as well as typed ones, so one message normally gives two lines, as in
  // "new: m1" and "text: m1".
  void Enter() {
    chat = Current();
    Listen(chat->OnNewMessage, "new");
    Listen(chat->OnMessageUpdate, "update");
    Listen(chat->OnMessageDelete, "delete");
    Listen(chat->OnTextMessageReceived, "text");
    Listen(chat->OnHelpMessageReceived, "help");
    Listen(chat->OnRewardMessageReceived, "reward");
    Listen(chat->OnJoinRequestMessageReceived, "request");
    Listen(chat->OnJoinAcceptMessageReceived, "accept");
    Listen(chat->OnJoinRejectMessageReceived, "reject");
    chat->OnError.Connect([this](const std::string& title, const std::string& text) { HearText(title)(text); });
  }

  // The events differ in their message type but all hand over the base reference, so one handler
  // serves them. It also keeps the message in last, for checks on its content.
  template <class Message>
  void Listen(TeamChatManager::MessageEvent<Message>& event, const std::string& name) {
    event.Connect([this, name](const ChatMessageRef& message) {
      last = message;
      HearText(name)(Name(message));
    });
  }

  // A null role takes the player out of the team and 0 leaves a request pending. With 1 the player
  // is a plain member, and with 2 or 3 these tests expect the pending requests to be shown.
  void SetRole(const std::string& socialId, const json& role) {
    backend.Call("set_team_role", {{"team_id", "ours"}, {"social_id", socialId}, {"role", role}});
  }

  void Push(const std::string& type, const json& payload, const std::string& channel = kChannel) {
    server.Call("push", {{"text", LoopbackChat::Envelope(type, channel, payload).dump()}});
  }
  void PushCreated(const std::string& id, const std::string& type) {
    Push("message_created", LoopbackChat::Record(id, type, {{type, json::object()}}));
  }

  // What has been heard once everything that the server has sent so far has been handled.
  std::vector<std::string> Events() {
    // The client handles messages in the order they come, so once the marker is logged as
    // unhandled, whatever was sent before it is done. Counting from the earlier total keeps an old
    // marker from ending the wait too soon.
    const long before = Logged("unhandled message type: marker");
    Push("marker", json::object());
    PumpUntilLogged("unhandled message type: marker", before + 1);
    return Heard();
  }
  std::vector<std::string> EventsOf(const Task<>& send) {
    // An acknowledgement can end the send before its echo arrives, so the echo's log line is
    // awaited too. The count is taken before pumping, or an early echo would be missed. A send
    // that brings no message back would leave this waiting.
    const long before = Logged(R"("type": "message_)");
    PumpUntilDone(send);
    PumpUntilLogged(R"("type": "message_)", before + 1);
    return Heard();
  }

  // The list starts with the connect envelope that announces the channel, so a test's own first
  // envelope is usually at index 1.
  json EnvelopesAtServer(std::size_t count) {
    PumpUntil([&] { return server.Seen("envelopes").size() >= count; });
    return server.Seen("envelopes");
  }

  static std::vector<std::string> Names(const Task<std::vector<ChatMessageRef>>& history) {
    std::vector<std::string> names;
    for (const ChatMessageRef& message : PumpUntilDone(history)) names.push_back(Name(message));
    return names;
  }

  Handle<TeamChatManager> chat;
  ChatMessageRef last;
};

TEST_F(TeamChatTest, TheStartOpensTheChatOnlyWhenTheRemoteFlagIsSet) {
  EXPECT_FALSE(TolvaneChat::IsInitialized());

  Restart();
  // The flag has to be in place before the client starts, since the start is what reads it.
  RemoteConfig::GetInstance().Init(R"({"tag": "t", "data": {"keys": ["tolvane_chat_enabled"], "values": ["true"]}})");
  StartClient();
  EXPECT_EQ(EnvelopesAtServer(1)[0]["channel"], kChannel);
}

TEST_F(TeamChatTest, CallersShareOneManagerUntilThePlayersTeamChanges) {
  // Not awaited, so the second caller arrives while this lookup is still under way and has to
  // share its result.
  const auto first = TeamChatManager::GetCurrentTeamChatAsync();
  const Handle<TeamChatManager> second = Current();
  ASSERT_TRUE(second);
  EXPECT_EQ(first.Result(), second);

  SetRole(kMe, nullptr);
  EXPECT_FALSE(Current());
  // Asked twice, because the call that drops the old manager and the one that finds none must both
  // come back empty.
  EXPECT_FALSE(Current());

  SetRole(kMe, 1);
  // Coming back to the same team gives a new manager, and the channel is announced a second time.
  EXPECT_NE(Current(), second);
  EXPECT_EQ(EnvelopesAtServer(2)[1]["channel"], kChannel);

  SetRole(kMe, nullptr);
  backend.Call("add_team", {{"team_id", "theirs"}, {"roles", {{kMe, 1}}}});
  EXPECT_TRUE(Current());
  EXPECT_EQ(EnvelopesAtServer(3)[2]["channel"], "team_theirs");
}

TEST_F(TeamChatTest, ATextIsSentAcknowledgedAndEchoed) {
  Enter();
  // The quotes, the umlaut and the four-byte emoji must survive escaping on the way out and
  // parsing on the way back.
  EXPECT_THAT(EventsOf(chat->SendTextMessageAsync("Grüß \"dich\" 💪")), ElementsAre("new: m1", "text: m1"));
  EXPECT_EQ(last->As<TextMessage>()->Text, "Grüß \"dich\" 💪");
  EXPECT_EQ(last->Sender.id, kMe);
}

TEST_F(TeamChatTest, ALongMessageInFragmentsArrivesOnceAndOnlyAStrayPingChunkIsDropped) {
  Enter();
  const std::string text(20'000, 'x');
  const json envelope = LoopbackChat::Envelope("message_created", kChannel, LoopbackChat::TextRecord("long", text));
  const std::string binary =
      LoopbackChat::Envelope("message_created", kChannel, LoopbackChat::TextRecord("bin", "b")).dump();
  // These two bytes are the header of an empty WebSocket ping, delivered here as if they were
  // message data.
  server.Call("push", {{"hex_bytes", "8900"}});
  // A binary frame that holds a proper envelope must still be read, so being binary is no reason
  // to drop it.
  server.Call("push", {{"hex_bytes", Hex(binary)}});
  // The text is over 20,000 bytes long, so pieces of 9000 make at least three fragments that must
  // be joined before parsing.
  server.Call("push", {{"text", envelope.dump()}, {"fragment", 9000}});
  EXPECT_THAT(Events(), ElementsAre("new: bin", "text: bin", "new: long", "text: long"));
  EXPECT_EQ(last->As<TextMessage>()->Text, text);
  EXPECT_EQ(Logged("Received ping frame (unexpected)"), 1);
  EXPECT_EQ(Logged("non-JSON"), 0);
}

TEST_F(TeamChatTest, TheListDecidesWhichNoticesBecomeEvents) {
  Enter();
  Push("message_created", LoopbackChat::TextRecord("a", "first"));
  Push("message_created", LoopbackChat::TextRecord("a", "repeated"));
  Push("message_created", LoopbackChat::TextRecord("b", "elsewhere"), "team_theirs");
  Push("message_updated", LoopbackChat::Record("c", "join_accept", {{"join_accept", json::object()}}));
  PushCreated("d", "reward");
  Push("message_deleted", {{"id", "b"}});
  Push("message_updated", LoopbackChat::TextRecord("a", "edited"));
  Push("message_deleted", {{"id", "a"}});
  Push("message_deleted", {{"id", "a"}});
  // The second "a" is a repeat, and "b" belongs to another channel, so its deletion finds nothing.
  // An update for the unknown "c" is still announced, as an update and not as new. The second
  // deletion of "a" is silent because the first took it off the list.
  EXPECT_THAT(Events(), ElementsAre("new: a", "text: a", "update: c", "accept: c", "new: d", "reward: d", "update: a",
                                    "text: a", "delete: a"));
  // The deletion was the last event heard, so it hands over the message as edited and not as first
  // received.
  EXPECT_EQ(last->As<TextMessage>()->Text, "edited");
}

TEST_F(TeamChatTest, KickAndAcceptNoticesBecomeTeamEventsAndAFailingHandlerIsOnlyLogged) {
  Enter();
  chat->OnPlayerKicked.Connect(Hear("kicked"));
  TeamManager::OnTeamLeft().Connect(Hear("left"));
  // The accept notice reaches this handler first. Its exception must end the handling of that one
  // message and leave the kick after it untouched.
  TeamManager::OnTeamJoined().Connect([] { throw std::runtime_error("host"); });
  PushCreated("a", "join_accept");
  PushCreated("k", "kick");
  // No "new" line is heard: a kick or accept notice that is created becomes a team event instead
  // of passing through the list's events.
  EXPECT_THAT(Events(), ElementsAre("kicked", "left"));
  EXPECT_EQ(Logged("<team_ours> Error handling message created: host"), 1);
}

TEST_F(TeamChatTest, OnlyNoticesAboutTheLocalPlayerBecomeTeamEvents) {
  Enter();
  chat->OnPlayerKicked.Connect(Hear("kicked"));
  TeamManager::OnTeamLeft().Connect(Hear("left"));
  TeamManager::OnTeamJoined().Connect(Hear("joined"));
  const auto notice = [this](const std::string& id, const std::string& type, const std::string& target) {
    // Without a target the field is left out altogether, as opposed to being sent empty.
    const json content = target.empty() ? json::object() : json{{"target_social_id", target}};
    Push("message_created", LoopbackChat::Record(id, type, {{type, content}}));
  };
  const std::size_t lookups = backend.Received("/team/detail").size();
  notice("k1", "kick", "ann");
  notice("a1", "join_accept", "bo");
  EXPECT_THAT(Events(), ElementsAre("kicked"));
  // Notices about others change nothing for the local player but still make the team's details be
  // fetched, two fetches for the two notices.
  EXPECT_EQ(backend.Received("/team/detail").size(), lookups + 2);

  notice("k2", "kick", kMe);
  notice("a2", "join_accept", kMe);
  notice("k3", "kick", "");
  // A kick that names nobody counts as meant for the local player, so k3 ends in "left" just as k2
  // does.
  EXPECT_THAT(Events(), ElementsAre("kicked", "left", "joined", "kicked", "left"));
}

TEST_F(TeamChatTest, HistoryEndsWithThePendingRequestsOnlyForALeader) {
  Enter();
  for (const json& record : {LoopbackChat::TextRecord("a", "old"), LoopbackChat::TextRecord("b", "newer"),
                             LoopbackChat::Record("c", "join_request", {{"join_request", {{"social_id", "past"}}}}),
                             LoopbackChat::TextRecord("d", "newest")}) {
    server.Call("record", {{"channel", kChannel}, {"message", record}});
  }
  const auto page = chat->GetHistoryAsync();
  // While the first page is still loading, a second request comes back empty at once and does not
  // wait for it or ask again.
  EXPECT_THAT(chat->GetHistoryAsync().Result(), IsEmpty());
  // The old join request "c" is part of the stored history but is left out of what the caller
  // gets.
  EXPECT_THAT(Names(page), ElementsAre("a", "b", "d"));
  // The id given is the point to read back from and is itself excluded, so one record before "c"
  // is "b".
  EXPECT_THAT(Names(chat->GetHistoryAsync(1, "c")), ElementsAre("b"));

  SetRole(kMe, 2);
  // As a leader the player gets the newest record and then Ann's pending request, which comes on
  // top of the limit of one.
  EXPECT_THAT(Names(chat->GetHistoryAsync(1, std::nullopt)), ElementsAre("d", "ann"));
  // Without a starting point the field must be absent, not null.
  EXPECT_FALSE(server.Seen("envelopes").back()["payload"].contains("from_message_id"));

  // The history has already put "a" on the list, so a notice of its creation is a repeat and stays
  // silent.
  Push("message_created", LoopbackChat::TextRecord("a", "old"));
  EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(TeamChatTest, ALeaderHearsOfEachRequesterOnceEvenWhenRefreshesOverlap) {
  SetRole(kMe, 3);
  Enter();
  PushCreated("r1", "join_request");
  // The notice names no one. It makes the manager fetch the pending requests, and the event
  // carries Ann from that reply.
  EXPECT_THAT(Events(), ElementsAre("new: ann", "request: ann"));

  SetRole("bo", 0);
  // Holding the replies keeps the refreshes for r2 and r3 open together, so both come back with
  // the same requester.
  backend.Script("/team/join_requests", {.hold = true});
  PushCreated("r2", "join_request");
  PushCreated("r3", "join_reject");
  // One request was made for r1, and the two held ones bring the total to three.
  PumpUntilReceived("/team/join_requests", 3);
  backend.Recover();
  // The rejection is announced without waiting for its refresh. Bo is then heard of once although
  // two replies name him, and Ann, known since r1, is not repeated.
  EXPECT_THAT(Events(), ElementsAre("new: r3", "reject: r3", "new: bo", "request: bo"));
}

TEST_F(TeamChatTest, AHelpedRequestStaysMarkedHoweverItComesBack) {
  Enter();
  EXPECT_THAT(EventsOf(chat->RequestHelpAsync(5)), ElementsAre("new: m1", "help: m1"));
  const ChatMessageRef asked = last;
  EXPECT_FALSE(asked->As<HelpMessage>()->IsHelpedByMe);

  EXPECT_THAT(EventsOf(chat->SendHelpAsync("m1")), ElementsAre("update: m1", "help: m1", "update: m1", "help: m1"));
  EXPECT_EQ(last->As<HelpMessage>()->Received, 1);
  // The mark must be on the message first handed out, on the one from the last update and on the
  // copy read from history, as a host may be holding any of them.
  for (const ChatMessageRef& message : {asked, last, PumpUntilDone(chat->GetHistoryAsync()).at(0)}) {
    EXPECT_TRUE(message->As<HelpMessage>()->IsHelpedByMe);
  }
}

TEST_F(TeamChatTest, AHelpThatWentThroughIsNotReportedAsFailedByAHandlerThatFails) {
  Enter();
  EventsOf(chat->RequestHelpAsync(5));
  // Connected after the request was echoed, so that it first fails while the help is being
  // handled.
  chat->OnHelpMessageReceived.Connect([](const ChatMessageRef&) { throw std::runtime_error("no screen"); });
  EXPECT_THAT(EventsOf(chat->SendHelpAsync("m1")), Not(Contains(StartsWith("Send Error"))));
  EXPECT_EQ(Logged("<team_ours> Error in OnHelpMessageReceived handler: no screen"), 1);
}

TEST_F(TeamChatTest, AnUnreadableHistoryRecordIsSkippedAndTheRestDelivered) {
  Enter();
  // 1 shifted by 32 is 4,294,967,296, one more than even an unsigned 32-bit number can hold.
  const json tooLarge = LoopbackChat::Record("b", "help_request", {{"help_request", {{"requested", 1LL << 32}}}});
  for (const json& record :
       {LoopbackChat::TextRecord("a", "before"), tooLarge, LoopbackChat::TextRecord("c", "after")}) {
    server.Call("record", {{"channel", kChannel}, {"message", record}});
  }
  const auto page = chat->GetHistoryAsync();
  // The second envelope is the history request. With it at the server, the marker sent by Events
  // comes after the reply, so the page must be done by then without help from the time-out.
  EnvelopesAtServer(2);
  Events();
  ASSERT_TRUE(page.IsDone());
  EXPECT_THAT(Names(page), ElementsAre("a", "c"));
  EXPECT_EQ(Logged("<ChatClient> Skipped a history record that cannot be read: payload.help_request.requested"), 1);
}

TEST_F(TeamChatTest, BadInputIsReportedAndNotSent) {
  Enter();
  // The last character is an ideographic space, so blank means more than ASCII white space. The
  // results can be read without pumping because refused input never waits for the server.
  chat->SendTextMessageAsync(" \t\u3000").Result();
  chat->RequestHelpAsync(0).Result();
  chat->SendHelpAsync("").Result();
  EXPECT_THAT(Events(),
              ElementsAre("Input Error: Message cannot be empty", "Input Error: Help request amount must be positive",
                          "Input Error: Target message ID is required"));
  // The one line is the channel's announcement on entering; none of the three calls reached the
  // client's send.
  EXPECT_EQ(Logged("<ChatClient> Sending "), 1);
}

TEST_F(TeamChatTest, ADeniedSendIsReportedAtOnceAndTimesOutLater) {
  Enter();
  server.Call("answer", {{"manner", "denying"}});
  const Task<> send = chat->SendTextMessageAsync("hi");
  PumpUntilLogged("muted");
  // A denial is reported when it comes but does not end the send, which goes on waiting for its
  // acknowledgement.
  EXPECT_THAT(Heard(), ElementsAre("Request Denied: muted"));
  runtime->Run(10);
  // Must not throw: the time-out goes to OnError, and the caller's task ends normally.
  send.Result();
  EXPECT_THAT(Heard(), ElementsAre("Send Error: Failed to send message. Reason: Server acknowledgment timed out"));
}

TEST_F(TeamChatTest, OnlyCancellationsReachTheCaller) {
  Enter();
  server.Call("answer", {{"manner", "silent"}});
  const CancelSource cancel;
  const Task<> send = chat->RequestHelpAsync(1, cancel.Token());
  const auto history = chat->GetHistoryAsync();
  // The three are the announcement, the help request and the history request, so both calls are
  // waiting for an answer before the cancellation.
  EnvelopesAtServer(3);
  Events();
  cancel.Cancel();
  EXPECT_THROW(send.Result(), Cancelled);
  runtime->Run(10);
  // History that times out also ends as a cancellation, with the reason in the log.
  EXPECT_THROW(history.Result(), Cancelled);
  EXPECT_EQ(Logged("History request timed out"), 1);
  // A call that found the old request still marked as loading would finish at once with nothing,
  // so a pending task shows that the mark was cleared.
  EXPECT_FALSE(chat->GetHistoryAsync().IsDone());
}

TEST_F(TeamChatTest, AfterALossTheChannelIsAnnouncedAgainBeforeTheQueuedMessages) {
  Enter();
  bool available = true;
  const Subscription watching = chat->OnChatAvailableStatusChanged.Connect([&](bool now) { available = now; });
  // A host whose handler fails keeps its chat all the same.
  chat->OnChatAvailableStatusChanged.Connect([](bool) { throw std::runtime_error("no screen"); });
  // The first announcement must have arrived before the drop, or the indexes below would be off by
  // one.
  EnvelopesAtServer(1);
  DropConnection();
  EXPECT_FALSE(available);

  // The manager turns a message away while the connection is down and does not queue it, so
  // "refused" is missing from the envelopes later. The client underneath does queue, as the next
  // two sends show.
  chat->SendTextMessageAsync("refused").Result();
  for (const char* text : {"one", "two"}) {
    TolvaneChat::Client()->SendMessageAsync(kChannel, "new_message", NewMessagePayload{text}, true).Result();
  }
  EXPECT_THAT(Heard(), ElementsAre("Connection Error: Not connected to chat", StartsWith("Send Error: Not connected"),
                                   StartsWith("Send Error: Not connected")));

  runtime->Run(2);
  EnvelopesAtServer(3);
  // Replayed messages go out fifty milliseconds apart, so the second needs this further tenth of a
  // second.
  runtime->Run(0.1);
  const json envelopes = EnvelopesAtServer(4);
  EXPECT_EQ(envelopes[1]["type"], "connect");
  EXPECT_EQ(envelopes[2]["payload"]["body"], "one");
  EXPECT_EQ(envelopes[3]["payload"]["body"], "two");
  EXPECT_TRUE(available);
  EXPECT_EQ(Current(), chat);
  // The handler fails at least twice, on the loss and on the return, and neither failure keeps the
  // other watcher from being told.
  EXPECT_GE(Logged("<team_ours> Error in OnChatAvailableStatusChanged handler: no screen"), 2);
  // The watcher refers to a local variable and the manager outlives this function, so a status
  // change during teardown would otherwise write to a dead variable.
  chat->OnChatAvailableStatusChanged.Disconnect(watching);
}

TEST_F(TeamChatTest, AfterTheClientsOwnDisconnectTheChannelIsAnnouncedOnTheNextConnection) {
  Enter();
  bool available = true;
  const Subscription watching = chat->OnChatAvailableStatusChanged.Connect([&](bool now) { available = now; });
  EnvelopesAtServer(1);
  PumpUntilDone(TolvaneChat::Client()->DisconnectAsync());
  ASSERT_FALSE(available);
  // After a drop the connection comes back within two seconds, but a disconnect that was asked for
  // must hold even for a full minute.
  runtime->Run(60);
  EXPECT_EQ(TolvaneChat::ConnectionState(), WebSocketState::Closed);

  EXPECT_TRUE(PumpUntilDone(TolvaneChat::ConnectAsync()));
  PumpUntil([&] { return available; });
  EXPECT_THAT(EventsOf(chat->SendTextMessageAsync("back")), ElementsAre("new: m1", "text: m1"));
  // Index 1 is the second announcement, which must come ahead of the text or the server would get
  // a message for a channel not yet joined on this connection.
  EXPECT_EQ(server.Seen("envelopes")[1]["type"], "connect");
  chat->OnChatAvailableStatusChanged.Disconnect(watching);
}

TEST_F(TeamChatTest, TheHostMayShutDownWithSendsUnderWay) {
  Enter();
  server.Call("answer", {{"manner", "silent"}});
  const Task<> awaitingAck = chat->SendTextMessageAsync("one");
  // With "one" at the server and no answer coming, the first send is surely at the stage of
  // awaiting its acknowledgement.
  EnvelopesAtServer(2);
  // A mebibyte of text is meant to be still in the middle of being written when the runtime goes.
  const Task<> beingWritten = chat->SendTextMessageAsync(std::string(1 << 20, 'x'));
  const auto history = chat->GetHistoryAsync();
  const auto lookup = TeamChatManager::GetCurrentTeamChatAsync();

  runtime.reset();
  // The handle does not keep the manager alive: it turns empty with the runtime. The tasks outlast
  // both, and each must end as cancelled, since one left pending would never finish.
  EXPECT_FALSE(chat);
  EXPECT_THROW(awaitingAck.Result(), Cancelled);
  EXPECT_THROW(beingWritten.Result(), Cancelled);
  EXPECT_THROW(history.Result(), Cancelled);
  EXPECT_THROW(lookup.Result(), Cancelled);
}

}  // namespace
}  // namespace brawnik::social
