// Ways to write arbitrary bytes as plain text.
#pragma once

#include <string>
#include <string_view>

namespace brawnik {

// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

// The standard alphabet, padded with '='.
std::string Base64(std::string_view bytes);

// With '-' and '_' in place of '+' and '/', and no padding: safe in an address, a token or a file name.
std::string Base64Url(std::string_view bytes);

// One path segment or query value of an address: every byte but letters, digits and "-._~" becomes %XX.
std::string PercentEncode(std::string_view text);

}  // namespace brawnik
