#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brawnik {

struct Utils {
  // Unix milliseconds on the wall clock.
  static std::int64_t Timestamp();
  // HMAC-SHA256 in lower-case hexadecimal. The key is the secret's text itself.
  static std::string SignString(std::string_view data, std::string_view secretKey);

  // The address in URL-safe Base64, or its hash when that would be too long a name. It never names another folder.
  static std::string GetFileNameFromUrl(std::string_view url);
  // Writes below the data folder. Throws FileError.
  static void SaveImageToFileInSubdirectory(std::string_view bytes, std::string_view folder, std::string_view fileName);

  static std::string GetDeviceCpuArch();
  // The publisher's two-letter code for the language of a locale ("he_IL" gives "IW"); "EN" for one it does not list.
  static std::string GetLanguageCode(std::string_view locale);
  // "03:00:00", or "-04:30:00" west of UTC.
  static std::string FormatUtcOffset(int minutes);
  // The host and the path ("/v3/open") with one slash between them, however many the host ends in: a host that a
  // program sets in code is not tidied as one read from a settings file is.
  static std::string HostAndPath(std::string_view host, std::string_view path);

  // "true" or "false" in any letter case, blanks around it allowed.
  static std::optional<bool> ParseBool(std::string_view text);
  static std::string ToLower(std::string_view text);
};

}  // namespace brawnik
