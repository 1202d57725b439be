/*
 * Wraps the parsing of a stored text so that a failure is logged before it goes on.
 */
#include "social/core/stored_json.h"

#include "platform/storage/records.h"
#include "services/sdk/tolvane_log.h"

namespace brawnik::social {

void ParseStoredJson(std::string_view key, const std::function<void(const std::string&)>& parse) {
  LoadStoredText(key, [&](const std::string& text) {
    try {
      parse(text);
    } catch (const JsonError& error) {
      TolvaneLog::LogError("TournamentDataStoreInternalJson", error.what());
      // Rethrown so that LoadStoredText learns of the failure and can set the text aside.
      throw;
    } catch (const std::exception& error) {
      TolvaneLog::LogError("TournamentDataStoreInternal", error.what());
      throw;
    }
  });
}

}  // namespace brawnik::social
