#pragma once

#include <vector>

#include "platform/runtime/handle.h"

namespace brawnik {

class HttpExchange;

// The service behind every HttpExchange: it keeps the open connections for reuse, and moves the exchanges along in the
// frame's network phase. It is made by the first exchange; a frame with none under way does no work.
class HttpClient : public Tracked {
 public:
  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;

  bool IsIdle() const { return underWay_.empty(); }
  // For a loop that has nothing else to do: sleeps until an exchange can go on, or for `seconds` at most.
  void WaitForActivity(double seconds);

 private:
  friend class HttpExchange;

  void Add(HttpExchange& exchange, void* transfer);
  void Remove(HttpExchange& exchange, void* transfer);
  void Advance();

  void* multi_;
  std::vector<HttpExchange*> underWay_;  // Each takes itself out when it ends.
};

}  // namespace brawnik
