#include "social/chat/chat_text.h"

#include <algorithm>

#include "platform/storage/utf8.h"

namespace brawnik::social {

bool IsBlank(std::string_view text) {
  constexpr std::u32string_view kWhiteSpace =
      U" \t\n\v\f\r\x85\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A\u2028\u2029"
      U"\u202F\u205F\u3000";
  return DecodeUtf8(text).find_first_not_of(kWhiteSpace) == std::u32string::npos;
}

std::string Abbreviated(std::string_view text, std::size_t maxCharacters) {
  constexpr std::size_t kLongestCharacter = 4;
  const std::u32string start = DecodeUtf8(text.substr(0, (maxCharacters + 1) * kLongestCharacter));
  if (start.size() <= maxCharacters) return EncodeUtf8(start);
  return EncodeUtf8(start.substr(0, maxCharacters - 3)) + "...";
}

std::string WithoutToken(std::string url) {
  constexpr std::string_view kKey = "token=";
  for (std::size_t at = url.find(kKey); at != url.npos; at = url.find(kKey, at)) {
    at += kKey.size();
    url.erase(at, std::min(url.find('&', at), url.size()) - at);
  }
  return url;
}

}  // namespace brawnik::social
