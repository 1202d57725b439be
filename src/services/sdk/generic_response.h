#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/net/http_message.h"
#include "platform/storage/json.h"

namespace brawnik {

// The outcome of one exchange, with its body read as a T.
template <class T>
struct GenericResponse {
  // Throws JsonError when the body is not a T.
  explicit GenericResponse(const HttpResponse& answer)
      : GenericResponse(answer.status, answer.error, answer.result == HttpResult::ConnectionError,
                        answer.result == HttpResult::ProtocolError, FromJson<std::optional<T>>(answer.body)) {}

  GenericResponse(std::int64_t responseCode, std::string errorMessage, bool isNetworkError, bool isHttpError,
                  std::optional<T> data)
      : responseCode(responseCode),
        errorMessage(std::move(errorMessage)),
        isNetworkError(isNetworkError),
        isHttpError(isHttpError),
        data(std::move(data)) {}

  std::int64_t responseCode;
  std::string errorMessage;  // Empty for an answer of the success class.
  bool isNetworkError;
  bool isHttpError;
  std::optional<T> data;  // Empty when the body is.
};

}  // namespace brawnik
