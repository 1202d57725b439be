/*
 * Stateless helpers that turn device, locale, time and address values into the text forms the rest
 * of the program needs. The processor, locale and boolean readers all compare through ToLower,
 * which folds ASCII letters only. Nothing is kept between calls: the processor type and the data
 * folder come from services looked up each time.
 */
#include "services/sdk/utils.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/device/device_facts.h"
#include "platform/net/digest.h"
#include "platform/net/encoding.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/number_text.h"

namespace brawnik {
namespace {

// Entries stay in upper case: the search lowers each one to compare it, then returns it as written
// here.
constexpr std::string_view kLanguageCodes[] = {"AF", "AR", "EU", "BG", "CA", "ZH", "CS", "DA", "NL", "EN",
                                               "ET", "FO", "FI", "FR", "DE", "EL", "IW", "HU", "IS", "IN",
                                               "IT", "JA", "KO", "LV", "LT", "NO", "PL", "PT", "RO", "RU",
                                               "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VI"};

// Languages whose code is not the one their locale begins with.
constexpr std::pair<std::string_view, std::string_view> kOtherCodes[] = {
    {"be", "BY"}, {"he", "IW"}, {"id", "IN"}, {"nb", "NO"}, {"nn", "NO"}, {"sr", "SH"}, {"hr", "SH"}, {"bs", "SH"}};

}  // namespace

std::int64_t Utils::Timestamp() { return Clock::Now().UnixMilliseconds(); }

std::string Utils::SignString(std::string_view data, std::string_view secretKey) {
  return ToHex(HmacSha256(secretKey, data));
}

std::string Utils::GetFileNameFromUrl(std::string_view url) {
  // Under the usual limit of 255 bytes, with room for the suffix of a file that is still being written.
  constexpr std::size_t kLongestName = 240;
  // Base64 makes four characters of three bytes, so an address of 180 bytes still fits with 240.
  // From 181 bytes on, the name is the 64 digits of the hash.
  std::string name = Base64Url(url);
  return name.size() <= kLongestName ? name : ToHex(Sha256(url));
}

void Utils::SaveImageToFileInSubdirectory(std::string_view bytes, std::string_view folder, std::string_view fileName) {
  WriteFile(Service<DataFolder>().File(folder) / fileName, bytes);
}

std::string Utils::GetDeviceCpuArch() {
  // This is the pointer size of the running program, so a 32-bit build reports "ARM" even on a
  // 64-bit ARM processor.
  constexpr bool k64Bit = sizeof(void*) == 8;
  const std::string& processor = Service<DeviceFacts>().processorType;
  if (processor == "n/a") return "unsupported_identifier";
  if (ToLower(processor).find("arm") != processor.npos) return k64Bit ? "ARM64" : "ARM";
  return k64Bit ? "x86_64" : "x86";
}

std::string Utils::GetLanguageCode(std::string_view locale) {
  const std::string language = ToLower(locale.substr(0, locale.find_first_of("_-")));
  // A region or script makes it simplified or traditional Chinese, and the publisher lists neither.
  if (language == "zh" && locale.size() > language.size()) return "EN";
  // The exceptions come before the general list, which would otherwise answer "EN" for "he" or
  // "hr".
  for (const auto& [name, code] : kOtherCodes) {
    if (name == language) return std::string(code);
  }
  // "de_AT" was cut to "de" and finds "DE". An empty locale matches no entry and ends as "EN".
  const auto code = std::ranges::find(kLanguageCodes, language, ToLower);
  return std::string(code == std::end(kLanguageCodes) ? "EN" : *code);
}

std::string Utils::FormatUtcOffset(int minutes) {
  // The sign is written on its own because -30 / 60 is 0 and would lose it: -30 gives "-00:30:00".
  return fmt::format("{}{:02}:{:02}:00", minutes < 0 ? "-" : "", std::abs(minutes) / 60, std::abs(minutes) % 60);
}

std::string Utils::HostAndPath(std::string_view host, std::string_view path) {
  while (host.ends_with('/')) host.remove_suffix(1);
  // The path is taken as it stands, so it must bring its own leading slash.
  return fmt::format("{}{}", host, path);
}

std::optional<bool> Utils::ParseBool(std::string_view text) {
  const std::string word = ToLower(Trimmed(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

std::string Utils::ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    // Bytes outside A to Z, including those of UTF-8 sequences, pass unchanged whatever the
    // process locale.
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

}  // namespace brawnik
