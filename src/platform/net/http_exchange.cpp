#include "platform/net/http_exchange.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <filesystem>

#include "platform/net/http_client.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/app_settings.h"

namespace brawnik {
namespace {

constexpr long kMostRedirects = 8;

bool BreaksTheLine(std::string_view text) { return text.find_first_of(std::string_view{"\r\n\0", 3}) != text.npos; }

// Empty when the request is fit to be sent.
std::string WhyUnsendable(const HttpRequest& request) {
  // libcurl would guess: it takes "https:///path" to name the host "path", and a bare "host/path" to mean plain HTTP.
  const std::size_t schemeEnd = request.url.find("://");
  const std::string_view rest =
      schemeEnd == std::string::npos ? "" : std::string_view{request.url}.substr(schemeEnd + 3);
  if (rest.empty() || rest.starts_with('/')) return "The address names no host";
  for (const auto& [name, value] : request.headers) {
    if (BreaksTheLine(name) || BreaksTheLine(value)) return "A request header holds a line break";
  }
  return "";
}

bool NamesThisMachine(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts{curl_url(), curl_url_cleanup};
  char* text = nullptr;
  if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    curl_url_get(parts.get(), CURLUPART_HOST, &text, 0);
  }
  const std::string host = text ? text : "";
  curl_free(text);
  return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

bool HasCertificateFolder() {
  const char* folder = curl_version_info(CURLVERSION_NOW)->capath;
  std::error_code unreadable;
  return folder && std::filesystem::is_directory(folder, unreadable);
}

}  // namespace

// The libcurl side of an exchange.
struct HttpExchange::Transfer {
  Transfer() {
    if (!easy) throw std::bad_alloc();
  }
  ~Transfer() {
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  void SetAddress(const std::string& url) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // A proxy named by the environment cannot reach this machine's loopback.
    if (NamesThisMachine(url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    // Otherwise aborting would wait for a name lookup that is still running.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_TCP_KEEPALIVE, 1L);
  }

  void SetTrust(const std::string& extraCaFile) {
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // The system's roots come from its certificate folder, one at a time as needed: parsing the bundle that holds the
    // same roots would stall a frame for every new connection.
    if (!extraCaFile.empty()) {
      curl_easy_setopt(easy, CURLOPT_CAINFO, extraCaFile.c_str());
    } else if (HasCertificateFolder()) {
      curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
    }
  }

  void SetContent(const HttpRequest& request) {
    if (request.method == HttpMethod::Get) {
      curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    } else {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
      if (request.method == HttpMethod::Put) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
    }
    // To libcurl "Name;" is a header without a value, and "Name:" takes away one of its own.
    for (const auto& [name, value] : request.headers) AddHeader(value.empty() ? name + ";" : name + ": " + value);
    AddHeader("Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  }

  void AddHeader(const std::string& line) { headers = curl_slist_append(headers, line.c_str()); }

  void ReceiveInto(std::string& body) {
    const curl_write_callback append = [](char* bytes, size_t, size_t count, void* target) -> size_t {
      std::string& text = *static_cast<std::string*>(target);
      if (text.size() + count > kLargestAnswer) return CURL_WRITEFUNC_ERROR;
      text.append(bytes, count);
      return count;
    };
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kLargestAnswer));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
  }

  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  char error[CURL_ERROR_SIZE] = "";
};

HttpExchange::HttpExchange(const HttpRequest& request)
    : response_{.url = request.url}, timeoutSeconds_(request.timeoutSeconds) {
  HttpClient& client = Service<HttpClient>();
  transfer_ = std::make_unique<Transfer>();
  response_.error = WhyUnsendable(request);
  // A transfer that is given no address fails in the next frame, like any other that cannot connect.
  if (response_.error.empty()) {
    transfer_->SetAddress(request.url);
    transfer_->SetTrust(Service<AppSettings>().caFile);
    transfer_->SetContent(request);
    transfer_->ReceiveInto(response_.body);
  }
  client.Add(*this, transfer_->easy);
}

HttpExchange::~HttpExchange() {
  if (!IsDone()) Release();
}

void HttpExchange::Finish(int curlCode) {
  const auto code = static_cast<CURLcode>(curlCode);
  curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &response_.status);
  if (!response_.error.empty()) {
    Fail(HttpResult::ConnectionError, response_.error);
  } else if (code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED) {
    Fail(HttpResult::DataProcessingError, "The answer is too large");
  } else if (code != CURLE_OK) {
    Fail(code == CURLE_BAD_CONTENT_ENCODING ? HttpResult::DataProcessingError : HttpResult::ConnectionError,
         *transfer_->error ? transfer_->error : curl_easy_strerror(code));
  } else if (response_.status / 100 != 2) {
    Fail(HttpResult::ProtocolError, fmt::format("HTTP status {}", response_.status));
  } else {
    response_.result = HttpResult::Success;
    Release();
  }
}

void HttpExchange::FailIfOverdue() {
  // The time counts from the first frame that works on the request: it may have been made late in a long one.
  if (!sentAt_) sentAt_ = Clock::RealTime();
  if (timeoutSeconds_ > 0 && Clock::RealTime() - *sentAt_ > timeoutSeconds_) {
    Fail(HttpResult::ConnectionError, fmt::format("No answer within {} s", timeoutSeconds_));
  }
}

void HttpExchange::Fail(HttpResult result, std::string error) {
  response_.result = result;
  response_.error = std::move(error);
  Release();
}

void HttpExchange::Release() {
  Service<HttpClient>().Remove(*this, transfer_->easy);
  transfer_.reset();
}

}  // namespace brawnik
