#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/storage/json.h"
#include "platform/storage/store.h"

// Records kept in the store as text. A text that does not parse never stops the game and is never lost: it is logged
// and copied to its key + "_Damaged", and the caller goes on with its built-in value.
namespace brawnik {

// Hands the text under `key` to `parse`, which throws when it is damaged. False when there is none or it is damaged;
// in the latter case `problem`, if given, receives the reason.
bool LoadStoredText(std::string_view key, const std::function<void(const std::string&)>& parse,
                    std::string* problem = nullptr);

// Reads over `value` whole or not at all. Throws JsonError.
template <class T>
void ReadRecord(std::string_view text, T& value) {
  T read = value;
  ReadJson(text, read);
  value = std::move(read);
}

// Reads the JSON under `key` over `value`, which is untouched when the result is false.
template <class T>
bool LoadRecord(std::string_view key, T& value, std::string* problem = nullptr) {
  return LoadStoredText(
      key, [&](const std::string& text) { ReadRecord(text, value); }, problem);
}

template <class T>
void SaveRecord(std::string_view key, const T& value, JsonFormat format = {}) {
  Store::SetText(key, ToJson(value, format));
}

}  // namespace brawnik
