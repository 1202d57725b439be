#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/routine.h"
#include "platform/storage/disk_queue.h"

namespace brawnik {

class JsonMapper;

// One analytics record on its way to the publisher.
struct TolvaneRequest {
  void MapJson(JsonMapper& json);

  std::string url;
  std::string data;
  int tryCount = 0;
  std::int64_t lastTryTS = 0;
  bool isOffline = false;  // a try found no connection
  int statusCode = 0;      // of the last refusal
};

// Posts records one by one, oldest first, and keeps each in uploads.db until the server has taken it. After a failure
// it waits twice as long as the time before. While the start-up exchange has not named the user, it sends nothing. A
// crash between an answer and the frame's end sends that record again.
class UploadQueue {
 public:
  // Throws a FileError when its file cannot be used.
  UploadQueue();

  void Add(const TolvaneRequest& request);
  void RetryNow() { nextTry_ = 0; }
  // To be started on this queue's owner.
  Routine SendForever();

 private:
  Routine SendOldest();
  void KeepForAnotherTry(TolvaneRequest request, int status);

  DiskQueue records_;
  double nextTry_ = 0;
  double backOff_ = 0;
};

}  // namespace brawnik
