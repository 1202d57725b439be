// Hashes and signatures. A digest is a string of raw bytes; ToHex or Base64 makes text of it.
#pragma once

#include <string>
#include <string_view>

namespace brawnik {

std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view message);

}  // namespace brawnik
