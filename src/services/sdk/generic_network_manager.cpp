/*
 * Builds signed requests, runs them as coroutines and sorts their outcomes into callbacks. The
 * caller's request goes through SendSocial or Send, each of which waits for the exchange, logs it
 * and passes the answer to its own Process function. Both hand a success to Deliver, which also
 * turns an exception from the handler into an error report. DownloadTexture takes a separate path,
 * with neither signature nor log, and stores the picture before handing it over.
 */
#include "services/sdk/generic_network_manager.h"

#include "platform/net/http_exchange.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/texture_codec.h"
#include "services/sdk/tolvane_core.h"
#include "services/sdk/tolvane_log.h"
#include "services/sdk/utils.h"

namespace brawnik {
namespace {

constexpr const char* kLogTag = "WEB_REQUEST";

// The headers stay out of the log: they hold the signature and the game id.
void LogRequest(const HttpRequest& request, const HttpResponse& answer) {
  TolvaneLog::Log(kLogTag, "URL: " + request.url);
  TolvaneLog::Log(kLogTag, "BODY:" + request.body);
  TolvaneLog::Log(kLogTag, "RES CODE:" + std::to_string(answer.status));
  TolvaneLog::Log(kLogTag, "RES BODY:" + answer.body);
}

// Parsing happens inside onSuccess, so a body of the wrong shape ends up here too. If a handler
// throws halfway through, onError follows for the same answer.
void Deliver(const HttpResponse& answer, const AnswerCallback& onSuccess, const ErrorCallback& onError) {
  try {
    onSuccess(answer);
  } catch (const std::exception& error) {
    CallIfSet(onError, error.what());
  }
}

void ProcessResponseSocial(const HttpResponse& answer, const AnswerCallback& onSuccess, const ErrorCallback& onError,
                           const AnswerCallback& onFailedResponse) {
  switch (answer.result) {
    case HttpResult::Success:
      return Deliver(answer, onSuccess, onError);
    case HttpResult::ProtocolError:
      return CallIfSet(onFailedResponse, answer);
    case HttpResult::ConnectionError:
    case HttpResult::DataProcessingError:
      return CallIfSet(onError, answer.error);
  }
}

void ProcessResponse(const HttpResponse& answer, const AnswerCallback& onSuccess, const ErrorCallback& onError) {
  // The caller gets one fixed text for any failure; the status and the client's own error text
  // reach only the log.
  if (answer.result != HttpResult::Success) return CallIfSet(onError, "Request Error");
  Deliver(answer, onSuccess, onError);
}

void ProcessPicture(const HttpResponse& answer, const Callback<TextureRef>& onSuccess, const ErrorCallback& onError) {
  if (answer.result == HttpResult::ConnectionError || answer.result == HttpResult::ProtocolError) {
    return CallIfSet(onError, answer.error);
  }
  const TextureCodec* codec = FindService<TextureCodec>();
  std::optional<Texture> texture;
  // A missing codec, another kind of failure and data that does not decode all leave the texture
  // empty and share the message below.
  if (codec && answer.result == HttpResult::Success) texture = codec->decode(answer.body);
  if (!texture) return CallIfSet(onError, "Failed to download the texture");

  try {
    // Saving comes first because the texture is moved away below. If saving fails, the caller gets
    // the error and no picture.
    Utils::SaveImageToFileInSubdirectory(codec->encodePng(*texture), "OfferAssets",
                                         Utils::GetFileNameFromUrl(answer.url));
  } catch (const std::exception& error) {
    return CallIfSet(onError, error.what());
  }
  CallIfSet(onSuccess, std::make_shared<const Texture>(std::move(*texture)));
}

}  // namespace

// The SDK core must exist before a transport is made. Both values are kept as constants, so a
// later change in the core does not reach this object.
SignedTransport::SignedTransport()
    : _gameID(TolvaneCore::Instance->gameID), _gameSecret(TolvaneCore::Instance->gameSecret) {}

HttpRequest SignedTransport::BuildRequest(std::string url, std::optional<std::string> body, bool isPut) const {
  // An empty string still counts as a body and is posted; only an absent one makes a GET. The
  // isPut flag overrides both.
  HttpRequest request{.method = body ? HttpMethod::Post : HttpMethod::Get, .url = std::move(url)};
  if (isPut) request.method = HttpMethod::Put;
  // The body must be in place before the headers are built, since the signature is computed over
  // it. Changing the body of a finished request would leave the signature stale.
  request.body = std::move(body).value_or("");
  // The servers expect "gzip" in the header and plain JSON in the body.
  request.headers = {{"Content-Type", "application/json"},
                     {"Content-Encoding", "gzip"},
                     {"Authorization", Utils::SignString(request.body, _gameSecret)},
                     {"GameID", _gameID}};
  return request;
}

Routine SignedTransport::SendSocial(HttpRequest request, int timeout, AnswerCallback onSuccess, ErrorCallback onError,
                                    AnswerCallback onFailedResponse) {
  // The limit belongs to the request itself, so it is set before the exchange is made from it.
  request.timeoutSeconds = timeout;
  HttpExchange exchange{request};
  co_await exchange.Done();
  LogRequest(request, exchange.Response());
  ProcessResponseSocial(exchange.Response(), onSuccess, onError, onFailedResponse);
}

Routine SignedTransport::Send(HttpRequest request, std::optional<float> timeout, AnswerCallback onSuccess,
                              ErrorCallback onError) {
  const double sentAt = Clock::RealTime();
  HttpExchange exchange{request};
  // The limit is checked here against real time, not handed to the HTTP client. With a limit of
  // 10, a wait of exactly 10 seconds goes on and a longer one ends; without a limit only the
  // answer ends it. An answer that is in by the same check still wins over the time-out.
  co_await Until([&] { return exchange.IsDone() || (timeout && Clock::RealTime() - sentAt > *timeout); });
  if (!exchange.IsDone()) {
    CallIfSet(onError, "Request timed out.");
    co_return;
  }
  LogRequest(request, exchange.Response());
  ProcessResponse(exchange.Response(), onSuccess, onError);
}

Routine SignedTransport::DownloadTexture(std::string url, Callback<TextureRef> onSuccess, ErrorCallback onError) {
  const HttpRequest request{.url = std::move(url)};
  HttpExchange exchange{request};
  co_await exchange.Done();
  ProcessPicture(exchange.Response(), onSuccess, onError);
}

}  // namespace brawnik
