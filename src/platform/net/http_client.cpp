/*
 * Drives the HTTP exchanges through one libcurl multi handle, once in each network phase.
 * Exchanges add themselves, and are told here when they have finished or run out of time.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>

#include "platform/net/http_exchange.h"
#include "platform/runtime/runtime.h"

namespace brawnik {

HttpClient::HttpClient() {
  if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK || !(multi_ = curl_multi_init())) {
    throw std::runtime_error("The HTTP client could not be set up");
  }
  Runtime::Current().At(Phase::Network).Connect(*this, [this] { Advance(); });
}

// Failing an exchange makes it remove itself from the list, which ends the loop. The transfers
// must leave the multi handle before that is cleaned up.
HttpClient::~HttpClient() {
  while (!IsIdle()) underWay_.back()->Fail(HttpResult::ConnectionError, "Request aborted");
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

void HttpClient::WaitForActivity(double seconds) {
  curl_multi_poll(multi_, nullptr, 0, static_cast<int>(seconds * 1000), nullptr);
}

void HttpClient::Add(HttpExchange& exchange, void* transfer) {
  // Lets Advance find the exchange again from a finished libcurl handle.
  curl_easy_setopt(transfer, CURLOPT_PRIVATE, &exchange);
  if (const CURLMcode code = curl_multi_add_handle(multi_, transfer))
    throw std::runtime_error(curl_multi_strerror(code));
  underWay_.push_back(&exchange);
}

void HttpClient::Remove(HttpExchange& exchange, void* transfer) {
  // A second removal finds nothing in the list and leaves libcurl alone.
  if (std::erase(underWay_, &exchange) > 0) curl_multi_remove_handle(multi_, transfer);
}

// The deadline pass walks a copy of the list, because an overdue exchange takes itself out of it.
void HttpClient::Advance() {
  if (IsIdle()) return;
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    HttpExchange* exchange = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
    exchange->Finish(message->data.result);
  }
  // Deadlines come last, so that an answer that arrived during a long frame still counts.
  for (HttpExchange* exchange : std::vector{underWay_}) exchange->FailIfOverdue();
}

}  // namespace brawnik
