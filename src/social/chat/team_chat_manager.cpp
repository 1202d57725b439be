#include "social/chat/team_chat_manager.h"

#include <fmt/format.h>

#include "platform/runtime/runtime.h"
#include "social/chat/team_chats.h"
#include "social/chat/tolvane_chat.h"
#include "social/core/exceptions.h"
#include "social/core/social.h"

namespace brawnik::social {

Task<Handle<TeamChatManager>> TeamChatManager::GetCurrentTeamChatAsync() {
  return Service<TeamChats>().GetCurrentAsync();
}

TeamChatManager::TeamChatManager(const TeamChats& chats, ChatClient& client)
    : chats_(chats), _socialId(Social::Instance().GetPlayer().socialId), _channelId(chats.ChannelId()) {
  kLog.Info("Initializing team chat for team " + chats.TeamId());
  client.ConnectionStatusChanged.Connect(*this, [this](ChatClient&, const ConnectionStatusEventArgs& status) {
    HandleConnectionStatusChanged(status.IsConnected);
  });
  client.ErrorOccurred.Connect(
      *this, [this](ChatClient&, const ErrorEventArgs& error) { OnError(error.Title, error.Message); });
  ListenToChannel(client);
  TolvaneChat::OnConnectionStatusChanged().Connect(
      *this, [this](bool isConnected) { HandleTolvaneChatConnectionStatus(isConnected); });
}

Task<> TeamChatManager::InitializeChannelAsync() {
  if (_isInitialized && _channelId != chats_.ChannelId()) {
    _messages = {};
    _helpedMessageIds.clear();
    _isInitialized = false;
  }

  if (_isInitializingChannel) {
    _chatContextKey.Info("Channel initialization for " + _channelId + " already in progress.");
  } else if (IsConnected()) {
    _chatContextKey.Info("Channel " + _channelId + " already initialized and TolvaneChat is open.");
    ReportAvailability(true);
  } else if (TolvaneChat::ConnectionState() == WebSocketState::Open) {
    co_await AnnounceChannel();
  } else {
    _isInitialized = false;
    ReportAvailability(false);
    ReportError("Connection Error", "Chat service not connected for channel initialization.");
    _chatContextKey.Info(fmt::format("Cannot initialize channel {}, TolvaneChat is not open. State: {}", _channelId,
                                     NameOf(TolvaneChat::ConnectionState())));
  }
}

Task<> TeamChatManager::AnnounceChannel() {
  _isInitializingChannel = true;
  _chatContextKey.Info("Attempting to send 'connect' for channel: " + _channelId + ".");
  try {
    const auto sent =
        TolvaneChat::Client()->SendMessageAsync(_channelId, "connect", ConnectPayload{}, /*waitForAck=*/false);
    co_await sent;
    // Counted as announced, the channel would be left out on the next connection.
    if (TolvaneChat::ConnectionState() != WebSocketState::Open) throw ConnectionException("The connection has closed");
    _isInitialized = true;
    ReportAvailability(true);
    _chatContextKey.Info("Channel 'connect' sent successfully for " + _channelId + ". Marked as initialized.");
  } catch (...) {
    _isInitialized = false;
    ReportAvailability(false);
    ReportError("Initialization Error",
                "Failed to connect to chat channel " + _channelId + ". Reason: " + FailureMessage());
    _chatContextKey.Failure("Failed to send 'connect' for channel " + _channelId + ": ");
  }
  _isInitializingChannel = false;
}

void TeamChatManager::HandleTolvaneChatConnectionStatus(bool isConnected) {
  const std::string me = "TeamChatManager (channel: " + _channelId + ")";
  if (!isConnected) {
    const bool wasInitialized = std::exchange(_isInitialized, false);
    ReportAvailability(false);
    _chatContextKey.Info("TolvaneChat disconnected. " + me +
                         (wasInitialized ? " marked as not initialized." : " was already not initialized."));
  } else if (_isInitialized) {
    ReportAvailability(true);
    _chatContextKey.Info("TolvaneChat connected. " + me + " was already initialized.");
  } else {
    _chatContextKey.Info("TolvaneChat connected. " + me + " is not initialized. Attempting to initialize channel.");
    InitializeChannelAsync().Forget();
  }
}

void TeamChatManager::HandleConnectionStatusChanged(bool isConnected) {
  if (!isConnected) _isInitialized = false;
  ReportAvailability(_isInitialized);
}

bool TeamChatManager::IsConnected() const {
  return _isInitialized && TolvaneChat::ConnectionState() == WebSocketState::Open;
}

bool TeamChatManager::CheckConnected() {
  if (IsConnected()) return true;
  ReportError("Connection Error", "Not connected to chat");
  return false;
}

}  // namespace brawnik::social
