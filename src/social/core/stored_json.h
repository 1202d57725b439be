#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/json.h"

namespace brawnik::social {

// Hands the text under `key` to `parse`. When that throws, the reason is logged and the text is set aside.
void ParseStoredJson(std::string_view key, const std::function<void(const std::string&)>& parse);

// Empty when nothing is stored under `key`, or nothing readable.
template <class T>
std::optional<T> LoadStoredJson(std::string_view key) {
  std::optional<T> value;
  ParseStoredJson(key, [&](const std::string& text) { value = FromJson<std::optional<T>>(text); });
  return value;
}

}  // namespace brawnik::social
