/*
 * Sends one request as a coroutine and reduces its outcome to a bool for the callback, plus a line
 * in the log.
 */
#include "social/core/health_check.h"

#include "platform/net/http_exchange.h"
#include "services/sdk/remote_config.h"
#include "services/sdk/tolvane_log.h"
#include "social/core/generic_response_ops.h"

namespace brawnik::social {

// The parameters are taken by value because the coroutine suspends at `co_await`, and references
// to a caller's temporaries could dangle by the time `onResult` and `logTag` are used.
Routine CheckServerHealth(std::string timeoutKey, std::string logTag, Callback<bool> onResult) {
  HttpRequest request;
  request.url = GenericResponseOps::Endpoints().HealthCheckEp;
  request.timeoutSeconds = RemoteConfig::GetInt(timeoutKey, 5);
  HttpExchange exchange{request};
  co_await exchange.Done();

  const HttpResponse& answer = exchange.Response();
  const bool healthy = answer.result == HttpResult::Success;
  CallIfSet(onResult, healthy);
  if (healthy) {
    TolvaneLog::Log(logTag, "Server is healthy: " + answer.body);
  } else {
    TolvaneLog::LogError(logTag, "Server health check failed: " + answer.error);
  }
}

}  // namespace brawnik::social
