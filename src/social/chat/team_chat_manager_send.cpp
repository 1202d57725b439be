#include <functional>

#include "social/chat/chat_text.h"
#include "social/chat/team_chat_manager.h"
#include "social/chat/tolvane_chat.h"

namespace brawnik::social {

// Something to send, and the words for each way in which that can go wrong.
struct TeamChatManager::Request {
  std::string operation;
  bool isValid;
  std::string whyInvalid;
  std::string type;
  RawJson payload;
  std::string unacknowledged;
  std::string failed;
  std::function<void()> onAcknowledged;
};

Task<> TeamChatManager::SendTextMessageAsync(std::string text, CancelToken cancellationToken) {
  return Send({.operation = "SendTextMessageAsync",
               .isValid = !IsBlank(text),
               .whyInvalid = "Message cannot be empty",
               .type = "new_message",
               .payload = {ToJson(NewMessagePayload{text})},
               .unacknowledged = "Failed to receive acknowledgment from server",
               .failed = "Failed to send message. Reason: "},
              cancellationToken);
}

Task<> TeamChatManager::RequestHelpAsync(int requested, CancelToken cancellationToken) {
  return Send({.operation = "RequestHelpAsync",
               .isValid = requested > 0,
               .whyInvalid = "Help request amount must be positive",
               .type = "request_help",
               .payload = {ToJson(RequestHelpPayload{requested})},
               .unacknowledged = "Failed to receive acknowledgment for help request",
               .failed = "Failed to send help request. Reason: "},
              cancellationToken);
}

Task<> TeamChatManager::SendHelpAsync(std::string targetMessageId, CancelToken cancellationToken) {
  return Send({.operation = "SendHelpAsync",
               .isValid = !targetMessageId.empty(),
               .whyInvalid = "Target message ID is required",
               .type = "send_help",
               .payload = {ToJson(SendHelpPayload{targetMessageId})},
               .unacknowledged = "Failed to receive acknowledgment for help",
               .failed = "Failed to send help. Reason: ",
               .onAcknowledged = [this, targetMessageId] { MarkHelped(targetMessageId); }},
              cancellationToken);
}

Task<> TeamChatManager::Send(Request request, CancelToken token) {
  if (!request.isValid) {
    ReportError("Input Error", request.whyInvalid);
    co_return;
  }
  if (!CheckConnected()) co_return;
  ChatClient::Ack ack;
  try {
    ack = co_await TolvaneChat::Client()->SendMessageAsync(_channelId, request.type, request.payload,
                                                           /*waitForAck=*/true, token);
  } catch (const Cancelled&) {
    kLog.Info(request.operation + " canceled: " + FailureMessage());
    throw;
  } catch (...) {
    ReportError("Send Error", request.failed + FailureMessage());
    co_return;
  }
  // What follows the acknowledgement is no part of the send, which has gone through whatever the host's handlers do.
  if (!ack) {
    ReportError("Send Error", request.unacknowledged);
  } else if (request.onAcknowledged) {
    request.onAcknowledged();
  }
}

void TeamChatManager::MarkHelped(const std::string& messageId) {
  _helpedMessageIds.insert(messageId);
  const auto request = std::dynamic_pointer_cast<HelpMessage>(_messages.Find(messageId));
  if (!request) return;
  request->Help();
  const auto logFailure = [this](const char* text) {
    return [this, text](const auto& call) { _chatContextKey.Guard(text, call); };
  };
  OnMessageUpdate.RaiseEach(logFailure("Error in OnMessageUpdate handler: "), request);
  OnHelpMessageReceived.RaiseEach(logFailure("Error in OnHelpMessageReceived handler: "), request);
}

}  // namespace brawnik::social
