/*
 * Resolves the active environment into a table of endpoints, and turns the answer to a failed
 * request into text for an error callback. The environment is read from Social's configuration on
 * every call, so nothing is cached here. Both reporting handlers go through HandleErrorResponse,
 * which parses the body, and they differ only in the text they pass on.
 */
#include "social/core/generic_response_ops.h"

#include <fmt/format.h>

#include "platform/runtime/runtime.h"
#include "services/sdk/tolvane_core.h"
#include "social/core/social.h"
#include "social/core/social_utils.h"

namespace brawnik::social {

TolvaneEnvironment GenericResponseOps::TolvaneEnvironment() {
  return Social::Instance().SocialConfig().tolvaneEnvironment;
}

// A name left of `::` is never looked up as a function, so this finds the type although the method
// has the same name.
bool GenericResponseOps::IsProductionEnvironment() { return TolvaneEnvironment() == TolvaneEnvironment::Production; }

const SocialEndpoints& GenericResponseOps::Endpoints() {
  if (IsProductionEnvironment()) return Service<SocialConst>();
  return Service<SocialConstDev>();
}

void GenericResponseOps::Start(Routine request) { TolvaneCore::Instance->Start(std::move(request)); }

void GenericResponseOps::HandleErrorResponse(const HttpResponse& request,
                                             const Callback<std::int64_t, std::string>& error) {
  const TournamentErrorResponse body = SocialUtils::GetTournamentErrorResponse(request);
  CallIfSet(error, body.ErrorCode, body.Message);
}

AnswerCallback GenericResponseOps::ReportingMessage(ErrorCallback onError) {
  return [onError](const HttpResponse& request) {
    // HandleErrorResponse uses this lambda before it returns, so capturing by reference is enough.
    // The outer handler runs later and holds its own copy of `onError`.
    HandleErrorResponse(request, [&](std::int64_t, const std::string& message) { CallIfSet(onError, message); });
  };
}

AnswerCallback GenericResponseOps::ReportingCodeAndMessage(ErrorCallback onError) {
  return [onError](const HttpResponse& request) {
    HandleErrorResponse(request, [&](std::int64_t code, const std::string& message) {
      CallIfSet(onError, fmt::format("Error {}: {}", code, message));
    });
  };
}

}  // namespace brawnik::social
