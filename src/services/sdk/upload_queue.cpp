#include "services/sdk/upload_queue.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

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

// A record made before the server named the user carries the name it gave later. Only the two empty fields change;
// the record keeps its order, times and session, and the wrapper is signed as it is sent.
std::string WithUser(const std::string& data) {
  const std::string& userId = TolvaneCore::Instance->userId;
  if (userId.empty()) return data;
  nlohmann::ordered_json record = nlohmann::ordered_json::parse(data, nullptr, false);
  if (!record.is_object()) return data;
  bool named = false;
  for (const char* key : {"user_id", "tolvane_id"}) {
    const auto field = record.find(key);
    if (field == record.end() || !(field->is_null() || *field == "")) continue;
    *field = userId;
    named = true;
  }
  return named ? record.dump() : data;
}

// A record that waited through a change of host goes to the new one; the old one would hold up the queue for good.
HttpRequest SignedPost(const TolvaneRequest& request) {
  const std::string path = request.url.substr(std::min(request.url.rfind("/v3/"), request.url.size()));
  const TolvaneData wrapper{WithUser(request.data), TolvaneCore::Instance->GetCurrentSession().start_time,
                            request.isOffline, request.statusCode > 0};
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
    // Until the start-up exchange names the user, records wait, so that they can carry the name.
    co_await Until(
        [this] { return records_.Front() && Clock::RealTime() >= nextTry_ && TolvaneCore::Instance->IsUserSettled(); });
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
