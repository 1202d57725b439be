#include <algorithm>

#include "platform/net/guid.h"
#include "services/sdk/utils.h"
#include "social/chat/team_chat_manager.h"
#include "social/chat/team_chats.h"
#include "social/chat/tolvane_chat.h"
#include "social/team/team_manager.h"

namespace brawnik::social {
namespace {

using Page = std::vector<ChatMessageRef>;

constexpr double kHistorySeconds = 10;

// Catches the next delivery on one channel for as long as it lives.
struct HistoryListener : Tracked {
  HistoryListener(ChatClient& client, const std::string& channelId) {
    client.HistoryReceived.Connect(*this, [this, channelId](ChatClient&, const HistoryReceivedEventArgs& args) {
      if (args.ChannelId == channelId) delivery.Complete(args.History);
    });
  }

  Completion<HistoryDeliveredPayload> delivery;
};

}  // namespace

Task<Page> TeamChatManager::GetHistoryAsync(int limit, std::optional<std::string> fromMessageId,
                                            CancelToken cancellationToken) {
  Page page;
  if (!CheckConnected() || _isLoadingHistory) co_return page;

  const HistoryRequestPayload request{.FromMessageId = fromMessageId, .Limit = limit, .RequestId = NewGuid()};
  _isLoadingHistory = true;
  try {
    page = co_await LoadHistory(request, cancellationToken);
  } catch (const Cancelled&) {
    kLog.Info("History request canceled: " + FailureMessage());
    _isLoadingHistory = false;
    throw;
  } catch (...) {
    ReportError("History Error", "Failed to get message history: " + FailureMessage());
  }
  _isLoadingHistory = false;
  co_return page;
}

Task<Page> TeamChatManager::LoadHistory(HistoryRequestPayload request, CancelToken token) {
  ChatClient& client = *TolvaneChat::Client();
  const HistoryListener listener(client, _channelId);
  const auto sent = client.SendMessageAsync(_channelId, "history_requested", request, /*waitForAck=*/false);
  const Task<Page> joinRequests = GetJoinRequestsInParallel();
  co_await sent;

  Page page;
  try {
    const CancelSource limit(token);
    limit.CancelAfter(kHistorySeconds);
    const HistoryDeliveredPayload history = co_await WithCancellation(listener.delivery.GetTask(), limit.Token());
    page = ConvertPage(history);
  } catch (const Cancelled&) {
    kLog.Info("History request timed out");
    throw;
  }

  const Page pending = co_await joinRequests;
  page.insert(page.end(), pending.begin(), pending.end());
  for (const ChatMessageRef& message : page) {
    if (_messages.Add(message)) MarkIfHelped(*message);
  }
  co_return page;
}

// Past join requests are left out: only the backend knows which of them are still pending.
Page TeamChatManager::ConvertPage(const HistoryDeliveredPayload& history) const {
  Page page;
  for (const MessageContentPayload& record : history.Messages) {
    if (Utils::ToLower(record.PayloadType) == "join_request") continue;
    if (ChatMessageRef message = ConvertPayloadToChatMessage(record)) page.push_back(std::move(message));
  }
  return page;
}

Task<Page> TeamChatManager::GetJoinRequestsInParallel() {
  try {
    Page entries;
    const Team team = co_await TeamManager::GetTeam(chats_.TeamId());
    if (team.id.empty() || !IsLedByMe(team)) co_return entries;
    const std::vector<TeamMember> requests = co_await team.GetJoinRequestsAsync();
    for (const TeamMember& request : requests) entries.push_back(MessageFromJoinRequest(request));
    co_return entries;
  } catch (...) {
    kLog.Failure("Error fetching join requests: ");
    co_return Page();
  }
}

Task<> TeamChatManager::RefreshJoinRequestsAsync() {
  try {
    const Team team = co_await TeamManager::GetTeam(chats_.TeamId());
    if (chats_.TeamId().empty() || _socialId.empty() || !IsLedByMe(team)) co_return;
    const std::vector<TeamMember> requests = co_await team.GetJoinRequestsAsync();

    // The entries are exchanged with no wait in between, or a refresh beside this one would announce them all again.
    const std::set<std::string> known = _messages.RemoveJoinRequests();
    for (const TeamMember& request : requests) {
      const auto entry = MessageFromJoinRequest(request);
      _messages.Add(entry);
      if (known.contains(request.id)) continue;
      OnNewMessage(entry);
      OnJoinRequestMessageReceived(entry);
    }
  } catch (...) {
    _chatContextKey.Failure("Error refreshing join requests: ");
  }
}

bool TeamChatManager::IsLedByMe(const Team& team) const {
  return std::ranges::any_of(team.members,
                             [this](const TeamMember& member) { return member.id == _socialId && member.Leads(); });
}

}  // namespace brawnik::social
