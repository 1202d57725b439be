// Text handling for the chat's protocol and its log.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brawnik::social {

// True when the text holds nothing but white space, of any script.
bool IsBlank(std::string_view text);

// At most `maxCharacters` characters, the last three being "..." when some were cut. The result is always UTF-8:
// a byte that belongs to no character becomes U+FFFD.
std::string Abbreviated(std::string_view text, std::size_t maxCharacters);

// The address with the value of its `token` parameter left out, as it may appear in a log.
std::string WithoutToken(std::string url);

}  // namespace brawnik::social
