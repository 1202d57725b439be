/*
 * Splits a secure websocket address into what a connection and its upgrade request need, using
 * libcurl's URL parser. Anything that cannot be parsed, has another scheme or lacks a host gives
 * an empty optional.
 */
#include "platform/net/web_socket_address.h"

#include <curl/curl.h>

#include <memory>

namespace brawnik {
namespace {

// Empty when the address has no such piece.
std::string Piece(CURLU* url, CURLUPart which) {
  char* text = nullptr;
  if (curl_url_get(url, which, &text, 0) != CURLUE_OK) return {};
  const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
  return text;
}

}  // namespace

std::optional<WebSocketAddress> WebSocketAddress::Parse(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  // The flag lets the parser accept a scheme that this libcurl was built without.
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) return {};

  const std::string host = Piece(parsed.get(), CURLUPART_HOST);
  if (Piece(parsed.get(), CURLUPART_SCHEME) != "wss" || host.empty()) return {};

  const std::string port = Piece(parsed.get(), CURLUPART_PORT);
  const std::string query = Piece(parsed.get(), CURLUPART_QUERY);
  // Host [::1], port 8443, path /a and query b=1 give the host ::1, the authority [::1]:8443 and
  // the target /a?b=1.
  return WebSocketAddress{
      .host = host.starts_with('[') ? host.substr(1, host.size() - 2) : host,
      .port = port.empty() ? "443" : port,
      .authority = port.empty() ? host : host + ":" + port,
      .target = Piece(parsed.get(), CURLUPART_PATH) + (query.empty() ? "" : "?" + query),
  };
}

}  // namespace brawnik
