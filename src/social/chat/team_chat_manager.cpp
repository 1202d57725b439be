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
    : chats_(chats), socialId_(Social::Instance().GetPlayer().socialId), channelId_(chats.ChannelId()) {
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
  if (isInitialized_ && channelId_ != chats_.ChannelId()) {
    messages_ = {};
    helpedMessageIds_.clear();
    isInitialized_ = false;
  }

  if (isInitializingChannel_) {
    channelLog_.Info("Channel initialization for " + channelId_ + " already in progress.");
  } else if (IsConnected()) {
    channelLog_.Info("Channel " + channelId_ + " already initialized and TolvaneChat is open.");
    ReportAvailability(true);
  } else if (TolvaneChat::ConnectionState() == WebSocketState::Open) {
    co_await AnnounceChannel();
  } else {
    isInitialized_ = false;
    ReportAvailability(false);
    ReportError("Connection Error", "Chat service not connected for channel initialization.");
    channelLog_.Info(fmt::format("Cannot initialize channel {}, TolvaneChat is not open. State: {}", channelId_,
                                 NameOf(TolvaneChat::ConnectionState())));
  }
}

Task<> TeamChatManager::AnnounceChannel() {
  isInitializingChannel_ = true;
  channelLog_.Info("Attempting to send 'connect' for channel: " + channelId_ + ".");
  try {
    const auto sent =
        TolvaneChat::Client()->SendMessageAsync(channelId_, "connect", ConnectPayload{}, /*waitForAck=*/false);
    co_await sent;
    // Counted as announced, the channel would be left out on the next connection.
    if (TolvaneChat::ConnectionState() != WebSocketState::Open) throw ConnectionException("The connection has closed");
    isInitialized_ = true;
    ReportAvailability(true);
    channelLog_.Info("Channel 'connect' sent successfully for " + channelId_ + ". Marked as initialized.");
  } catch (...) {
    isInitialized_ = false;
    ReportAvailability(false);
    ReportError("Initialization Error",
                "Failed to connect to chat channel " + channelId_ + ". Reason: " + FailureMessage());
    channelLog_.Failure("Failed to send 'connect' for channel " + channelId_ + ": ");
  }
  isInitializingChannel_ = false;
}

void TeamChatManager::HandleTolvaneChatConnectionStatus(bool isConnected) {
  const std::string me = "TeamChatManager (channel: " + channelId_ + ")";
  if (!isConnected) {
    const bool wasInitialized = std::exchange(isInitialized_, false);
    ReportAvailability(false);
    channelLog_.Info("TolvaneChat disconnected. " + me +
                     (wasInitialized ? " marked as not initialized." : " was already not initialized."));
  } else if (isInitialized_) {
    ReportAvailability(true);
    channelLog_.Info("TolvaneChat connected. " + me + " was already initialized.");
  } else {
    channelLog_.Info("TolvaneChat connected. " + me + " is not initialized. Attempting to initialize channel.");
    InitializeChannelAsync().Forget();
  }
}

void TeamChatManager::HandleConnectionStatusChanged(bool isConnected) {
  if (!isConnected) isInitialized_ = false;
  ReportAvailability(isInitialized_);
}

bool TeamChatManager::IsConnected() const {
  return isInitialized_ && TolvaneChat::ConnectionState() == WebSocketState::Open;
}

bool TeamChatManager::CheckConnected() {
  if (IsConnected()) return true;
  ReportError("Connection Error", "Not connected to chat");
  return false;
}

}  // namespace brawnik::social
