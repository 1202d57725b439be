#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "services/sdk/generic_network_manager.h"
#include "services/sdk/tolvane_environment.h"
#include "social/core/social_endpoints.h"

namespace brawnik::social {

// What every class of operations shares: where a request goes, how it is sent, and how its outcome is unwrapped.
class GenericResponseOps {
 public:
  // The error of an answer that lacks what was asked for.
  static constexpr const char* kNoResponse = "Response is null";

  static brawnik::TolvaneEnvironment TolvaneEnvironment();
  static bool IsProductionEnvironment();
  // The table of the environment that is active now.
  static const SocialEndpoints& Endpoints();

  // Runs a request on the SDK core, so it goes on even when whoever asked for it is gone.
  static void Start(Routine request);

  template <class Body>
  static std::string PrepareBodyJson(const Body& data) {
    return ToJson(data);
  }

  // One signed POST whose answer is a T. A time-out of 0 seconds is none.
  template <class T, class Body>
  static Routine Post(const std::string& url, const Body& data, ResponseCallback<T> onResponse, ErrorCallback onError,
                      AnswerCallback onFailedResponse, int timeout = 0) {
    return GenericNetworkManager<T>{}.PostWithResponseSocial(url, PrepareBodyJson(data), std::move(onResponse),
                                                             std::move(onError), timeout, false,
                                                             std::move(onFailedResponse));
  }

  // Status 200 hands on the data and 201 nothing; any other is an error.
  template <class T>
  static void HandleResponse(const GenericResponse<T>& response,
                             const std::type_identity_t<Callback<std::optional<T>>>& onResponse,
                             const ErrorCallback& onError) {
    if (response.responseCode == 200) return CallIfSet(onResponse, response.data);
    if (response.responseCode == 201) return CallIfSet(onResponse, std::nullopt);
    CallIfSet(onError, response.errorMessage);
  }

  // A success handler that is HandleResponse.
  template <class T>
  static ResponseCallback<T> Unwrapping(Callback<std::optional<T>> onData, ErrorCallback onError) {
    return [=](const GenericResponse<T>& response) { HandleResponse(response, onData, onError); };
  }

  // A success handler that hands on the whole response, with its body, for the statuses 200 and 201 alike.
  template <class T>
  static ResponseCallback<T> CheckingStatus(ResponseCallback<T> onResponse, ErrorCallback onError) {
    return [=](const GenericResponse<T>& response) {
      HandleResponse(
          response, [&](const std::optional<T>&) { CallIfSet(onResponse, response); }, onError);
    };
  }

  static void HandleErrorResponse(const HttpResponse& request, const Callback<std::int64_t, std::string>& error);
  // Handlers of an error status. The first reports the backend's message, the second "Error <code>: <message>".
  static AnswerCallback ReportingMessage(ErrorCallback onError);
  static AnswerCallback ReportingCodeAndMessage(ErrorCallback onError);
};

}  // namespace brawnik::social
