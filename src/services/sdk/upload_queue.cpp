#include "services/sdk/upload_queue.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/net/http_exchange.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/app_settings.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/json.h"
#include "services/sdk/generic_network_manager.h"
#include "services/sdk/tolvane_core.h"
#include "services/sdk/tolvane_log.h"
#include "services/sdk/utils.h"

namespace brawnik {
namespace {

constexpr int kTimeoutSeconds = 20;
constexpr double kShortestBackOff = 1, kLongestBackOff = 60;
constexpr int kRefusalsBeforeGivingWay = 3;

struct TolvaneData {
  void MapJson(JsonMapper& json) {
    json("data", data);
    json("current_session_id", current_session_id);
    json("is_offline", is_offline);
    json("is_fail", is_fail);
  }

  std::string data;
  std::int64_t current_session_id;
  bool is_offline;
  bool is_fail;
};

// A record that waited through a change of host goes to the new one; the old one would hold up the queue for good.
HttpRequest SignedPost(const TolvaneRequest& request) {
  const std::string path = request.url.substr(std::min(request.url.rfind("/v3/"), request.url.size()));
  const TolvaneData wrapper{request.data, TolvaneCore::Instance->GetCurrentSession().start_time, request.isOffline,
                            request.statusCode > 0};
  HttpRequest post =
      SignedTransport().BuildRequest(Utils::HostAndPath(Service<AppSettings>().analyticsHost, path), ToJson(wrapper));
  post.timeoutSeconds = kTimeoutSeconds;
  return post;
}

std::optional<TolvaneRequest> ParseRecord(const std::string& text) {
  try {
    return FromJson<TolvaneRequest>(text);
  } catch (const JsonError& error) {
    Log::Notice(fmt::format("A damaged analytics record is left out: {}", error.what()));
    return std::nullopt;
  }
}

}  // namespace

void TolvaneRequest::MapJson(JsonMapper& json) {
  json.Required("url", url);
  json.Required("data", data);
  json("tryCount", tryCount);
  json("lastTryTS", lastTryTS);
  json("isOffline", isOffline);
  json("statusCode", statusCode);
}

UploadQueue::UploadQueue() : records_(Service<DataFolder>().File("uploads.db")) {}

void UploadQueue::Add(const TolvaneRequest& request) { records_.Push(ToJson(request)); }

Routine UploadQueue::SendForever() {
  for (;;) {
    co_await Until([this] { return records_.Front() && Clock::RealTime() >= nextTry_; });
    co_await SendOldest();
  }
}

Routine UploadQueue::SendOldest() {
  const std::optional<TolvaneRequest> request = ParseRecord(*records_.Front());
  if (!request) co_return records_.Pop();

  const HttpExchange exchange{SignedPost(*request)};
  co_await exchange.Done();

  const HttpResponse& answer = exchange.Response();
  if (answer.result == HttpResult::Success) {
    records_.Pop();
    backOff_ = 0;
  } else {
    TolvaneLog::LogError("QUEUE", fmt::format("Upload failed with status {}: {}", answer.status, answer.error));
    KeepForAnotherTry(*request, answer.result == HttpResult::ConnectionError ? 0 : static_cast<int>(answer.status));
  }
}

void UploadQueue::KeepForAnotherTry(TolvaneRequest request, int status) {
  request.tryCount = Saturate<int>(request.tryCount + 1.0);
  request.lastTryTS = Utils::Timestamp();
  request.isOffline |= status == 0;
  if (status != 0) request.statusCode = status;

  // A record that the server will never take must not hold up those behind it.
  if (status != 0 && request.tryCount >= kRefusalsBeforeGivingWay) {
    records_.Pop();
    Add(request);
  } else {
    records_.ReplaceFront(ToJson(request));
  }
  backOff_ = std::clamp(backOff_ * 2, kShortestBackOff, kLongestBackOff);
  nextTry_ = Clock::RealTime() + backOff_;
}

}  // namespace brawnik
