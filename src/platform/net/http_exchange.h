#pragma once

#include <memory>
#include <optional>

#include "platform/net/http_message.h"
#include "platform/runtime/waits.h"

namespace brawnik {

// One HTTP request under way. Making it sends the request, the frame loop moves it along without ever blocking, and
// destroying it aborts it. It is never done before the next frame, even when it cannot be sent. Only a GET follows
// redirects, so a signed body goes nowhere but to the address given.
//
//   HttpExchange exchange{request};
//   co_await exchange.Done();
class HttpExchange {
 public:
  static constexpr std::size_t kLargestAnswer = 32 << 20;

  explicit HttpExchange(const HttpRequest& request);
  ~HttpExchange();
  HttpExchange(const HttpExchange&) = delete;

  bool IsDone() const { return transfer_ == nullptr; }
  Until Done() const {
    return Until([this] { return IsDone(); });
  }
  // Meaningful once the exchange is done.
  const HttpResponse& Response() const { return response_; }

 private:
  friend class HttpClient;
  struct Transfer;

  void Finish(int curlCode);
  void FailIfOverdue();
  void Fail(HttpResult result, std::string error);
  void Release();

  std::unique_ptr<Transfer> transfer_;
  HttpResponse response_;
  double timeoutSeconds_;
  std::optional<double> sentAt_;
};

}  // namespace brawnik
