// The signed transport of the SDK and of the social client. Each entry returns a routine that the caller starts on the
// SDK core; it does not refer to the manager, which may be a temporary. Nothing is retried or queued here.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/callback.h"
#include "platform/runtime/routine.h"
#include "services/sdk/generic_response.h"

namespace brawnik {

class Texture;

template <class T>
using ResponseCallback = Callback<GenericResponse<T>>;
using AnswerCallback = Callback<HttpResponse>;

// The part of GenericNetworkManager that does not depend on the type of the answer.
class SignedTransport {
 public:
  // Takes the credentials that the SDK core holds now.
  SignedTransport();

  // Also keeps the picture, as a PNG in the data folder's "OfferAssets".
  static Routine DownloadTexture(std::string url, Callback<std::shared_ptr<const Texture>> onSuccess,
                                 ErrorCallback onError);

  // Without a body the request is a GET, signed as if its body were empty.
  HttpRequest BuildRequest(std::string url, std::optional<std::string> body, bool isPut = false) const;

  // The social road for an answer whose body nobody reads: every answer of the success class reaches `onAnswer` as
  // it came, whatever its body holds.
  Routine PostUnreadSocial(std::string url, std::string bodyJsonString, AnswerCallback onAnswer, ErrorCallback onError,
                           int timeout, AnswerCallback onFailedResponse) const {
    return SendSocial(BuildRequest(std::move(url), std::move(bodyJsonString)), timeout, std::move(onAnswer),
                      std::move(onError), std::move(onFailedResponse));
  }

 protected:
  static Routine SendSocial(HttpRequest request, int timeout, AnswerCallback onSuccess, ErrorCallback onError,
                            AnswerCallback onFailedResponse);
  static Routine Send(HttpRequest request, std::optional<float> timeout, AnswerCallback onSuccess,
                      ErrorCallback onError);

 private:
  const std::string _gameID;
  const std::string _gameSecret;
};

// On both roads, a body that is not a T and an exception in `onResponse` are reported to `onError`.
template <class T>
class GenericNetworkManager : public SignedTransport {
 public:
  // The social road: an error status goes to `onFailedResponse`, and a transport error to `onError` with the HTTP
  // client's own text. A time-out of 0 seconds is none.
  Routine PostWithResponseSocial(std::string url, std::optional<std::string> bodyJsonString,
                                 ResponseCallback<T> onResponse, ErrorCallback onError, int timeout = 0,
                                 bool isPut = false, AnswerCallback onFailedResponse = {}) const {
    return SendSocial(BuildRequest(std::move(url), std::move(bodyJsonString), isPut), timeout,
                      Parsing(std::move(onResponse)), std::move(onError), std::move(onFailedResponse));
  }

  // The SDK's own road: every failure goes to `onError`, as "Request Error" or "Request timed out.".
  Routine PostWithResponse(std::string url, std::optional<std::string> bodyJsonString, ResponseCallback<T> onResponse,
                           ErrorCallback onError, std::optional<float> timeout = {}, bool isPut = false) const {
    return Send(BuildRequest(std::move(url), std::move(bodyJsonString), isPut), timeout, Parsing(std::move(onResponse)),
                std::move(onError));
  }

 private:
  static AnswerCallback Parsing(ResponseCallback<T> onResponse) {
    return [onResponse = std::move(onResponse)](const HttpResponse& answer) {
      CallIfSet(onResponse, GenericResponse<T>{answer});
    };
  }
};

}  // namespace brawnik
