#include "platform/storage/records.h"

#include <fmt/format.h>

#include "platform/runtime/log.h"

namespace brawnik {

bool LoadStoredText(std::string_view key, const std::function<void(const std::string&)>& parse, std::string* problem) {
  const std::string text = Store::GetText(key);
  if (text.empty()) return false;
  try {
    parse(text);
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
