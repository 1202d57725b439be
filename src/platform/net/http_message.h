#pragma once

#include <string>
#include <utility>
#include <vector>

namespace brawnik {

enum class HttpMethod { Get, Post, Put };

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;  // Sent in this order.
  std::string body;
  // For the whole exchange, on the runtime's real-time clock. 0 is no limit.
  double timeoutSeconds = 0;
};

enum class HttpResult {
  Success,              // An answer with a status from 200 to 299.
  ConnectionError,      // No whole answer: unreachable or untrusted host, time-out, lost connection.
  ProtocolError,        // An answer with any other status.
  DataProcessingError,  // An answer that cannot be taken in: too large, or in an encoding that is broken.
};

struct HttpResponse {
  HttpResult result = HttpResult::ConnectionError;
  std::string url;
  long status = 0;
  std::string body;
  std::string error;  // Empty after a success.
};

}  // namespace brawnik
