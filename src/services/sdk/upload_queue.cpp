#include "services/sdk/upload_queue.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/runtime/runtime.h"
#include "platform/storage/app_settings.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/json.h"
#include "services/sdk/tolvane_core.h"
#include "services/sdk/tolvane_log.h"
#include "services/sdk/utils.h"

namespace brawnik {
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

Routine UploadQueue::SendForever() { co_return; }

}  // namespace brawnik
