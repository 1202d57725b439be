#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/routine.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/app_settings.h"
#include "services/sdk/generic_network_manager.h"
#include "services/sdk/tolvane_core.h"
#include "services/sdk/tolvane_log.h"
#include "services/sdk/utils.h"

namespace brawnik {

// Posts the session's common block to a path of the publisher's server, and hands on the answer if there is a usable
// one. A failure is only logged, and without a host nothing is sent.
template <class Answer>
Routine AskPublisher(std::string path, float timeout, std::function<void(const Answer&)> onAnswer) {
  const std::string host = Service<AppSettings>().publisherHost;
  if (host.empty()) co_return;

  SessionData body = TolvaneCore::Instance->GetCurrentSession();
  body.FillBaseData(body.GetSessionID());
  const auto onError = [&path](const std::string& error) { TolvaneLog::LogError("REQUEST", path + ": " + error); };
  const auto onResponse = [&](const GenericResponse<Answer>& response) {
    response.data ? onAnswer(*response.data) : onError("The answer is empty");
  };
  Routine post = GenericNetworkManager<Answer>().PostWithResponse(Utils::HostAndPath(host, path), ToJson(body),
                                                                  onResponse, onError, timeout);
  co_await post;
}

}  // namespace brawnik
