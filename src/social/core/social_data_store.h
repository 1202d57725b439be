/*
 * Saves and loads values as records under keys that share one prefix. Save and Load both go
 * through GenerateKey, so a value is found again under the same short key.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/storage/records.h"
#include "social/core/generic_response_ops.h"
#include "social/core/stored_json.h"

namespace brawnik::social {

// The social client's corner of the key-value store.
class SocialDataStore : public GenericResponseOps {
 public:
  static constexpr const char* MainKey = "SocialDataStore";

  // No separator is added: "PlayerDataStoreKey" becomes "SocialDataStorePlayerDataStoreKey".
  static std::string GenerateKey(const std::string& val) { return MainKey + val; }

  template <class T>
  static void Save(const std::string& key, const T& data) {
    SaveRecord(GenerateKey(key), data);
  }

  template <class T>
  static std::optional<T> Load(const std::string& key) {
    return LoadStoredJson<T>(GenerateKey(key));
  }
};

}  // namespace brawnik::social
