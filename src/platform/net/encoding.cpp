/*
 * Turns bytes into hexadecimal, Base64 or percent-encoded text; the URL form of Base64 is the
 * standard one with characters swapped and padding removed.
 */
#include "platform/net/encoding.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <new>

namespace brawnik {

std::string ToHex(std::string_view bytes) {
  std::string text;
  // Unsigned, so that 0xff is written as "ff" and not as a negative number.
  for (const unsigned char byte : bytes) fmt::format_to(std::back_inserter(text), "{:02x}", byte);
  return text;
}

std::string Base64(std::string_view bytes) {
  // Each started group of three bytes takes four characters: 1 byte gives 4, and 4 bytes give 8.
  // OpenSSL's closing zero lands on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                  static_cast<int>(bytes.size()));
  return text;
}

std::string Base64Url(std::string_view bytes) {
  std::string text = Base64(bytes);
  std::ranges::replace(text, '+', '-');
  std::ranges::replace(text, '/', '_');
  std::erase(text, '=');
  return text;
}

std::string PercentEncode(std::string_view text) {
  if (text.empty()) return {};  // A length of 0 would make libcurl look for a terminator.
  const std::unique_ptr<char, decltype(&curl_free)> escaped{
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free};
  if (!escaped) throw std::bad_alloc();
  // The result is copied into a string before `escaped` frees libcurl's buffer.
  return escaped.get();
}

}  // namespace brawnik
