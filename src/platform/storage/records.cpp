#include "platform/storage/records.h"

#include <fmt/format.h>

#include "platform/runtime/log.h"
#include "platform/storage/utf8.h"

namespace brawnik {

bool LoadStoredText(std::string_view key, const std::function<void(const std::string&)>& parse, std::string* problem) {
  const std::string text = Store::GetText(key);
  if (text.empty()) return false;
  try {
    // A byte that is not part of a well-formed character is read as U+FFFD, as records are written: a stored name with
    // one in it keeps the rest.
    parse(EncodeUtf8(DecodeUtf8(text)));
    return true;
  } catch (const std::exception& error) {
    const std::string asideKey = std::string(key) + "_Damaged";
    Log::Notice(fmt::format("The saved \"{}\" is damaged ({}). It is kept as \"{}\".", key, error.what(), asideKey));
    Store::SetText(asideKey, text);
    if (problem) *problem = error.what();
    return false;
  }
}

}  // namespace brawnik
