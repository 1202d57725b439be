/*
 * Converts between UTF-8 and code points. Decoding takes one character at a time off the front and
 * accepts only its shortest valid form, so the length to skip can be worked out from the character
 * itself.
 */
#include "platform/storage/utf8.h"

#include <bit>
#include <optional>

namespace brawnik {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

int EncodedLength(char32_t character) {
  return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

// The text must not be empty.
std::optional<char32_t> FirstCharacter(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  // The leading ones of the first byte give the length: 0xE2 is 11100010, so three bytes. A single
  // one marks a continuation byte, which cannot begin a character.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || std::ssize(text) < length) return std::nullopt;

  char32_t character = lead & 0x7F >> length;
  for (const char byte : text.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    character = character << 6 | (byte & 0x3F);
  }
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  // The length test refuses overlong forms: C0 80 decodes to 0, which needs one byte, not two.
  if (surrogate || character > 0x10FFFF || EncodedLength(character) != length) return std::nullopt;
  return character;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const std::optional<char32_t> character = FirstCharacter(text);
    characters += character.value_or(kReplacement);
    text.remove_prefix(character ? EncodedLength(*character) : 1);
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t character : text) {
    const int length = EncodedLength(character);
    // For three bytes 0xFF00 >> 3 is 0x1FE0, of which the cast to char keeps 0xE0.
    const unsigned leadMark = length == 1 ? 0 : 0xFF00 >> length;
    bytes += static_cast<char>(leadMark | character >> 6 * (length - 1));
    for (int rest = length - 2; rest >= 0; --rest) bytes += static_cast<char>(0x80 | (character >> 6 * rest & 0x3F));
  }
  return bytes;
}

}  // namespace brawnik
