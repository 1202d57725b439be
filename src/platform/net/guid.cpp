/*
 * Makes random GUIDs by formatting 16 random bytes as hexadecimal, and checks text against the
 * same layout.
 */
#include "platform/net/guid.h"

#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

#include "platform/net/encoding.h"

namespace brawnik {

std::string NewGuid() {
  std::array<unsigned char, 16> bytes;
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("The system gave no random bytes");
  // Only the top bits are replaced: 0xff becomes 0x4f here and 0xbf in byte 8.
  bytes[6] = (bytes[6] & 0x0f) | 0x40;  // The version and the variant of RFC 4122.
  bytes[8] = (bytes[8] & 0x3f) | 0x80;

  std::string text = ToHex({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  // These are positions in the finished text, so the dashes must go in from left to right.
  for (const size_t dash : {8, 13, 18, 23}) text.insert(dash, 1, '-');
  return text;
}

bool IsGuid(std::string_view text) {
  const auto fits = [](char given, char wanted) {
    return wanted == '-' ? given == '-' : std::isxdigit(static_cast<unsigned char>(given)) != 0;
  };
  // A different length fails too. Upper-case digits pass, and the version is not checked.
  return std::ranges::equal(text, std::string_view{"xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx"}, fits);
}

}  // namespace brawnik
