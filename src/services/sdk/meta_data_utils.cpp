/*
 * Wraps the store with typed reads and logged writes for play metadata. Constructing the service
 * opens a session: it clears the session figures and then counts the session for the day and in
 * total. Later calls read and write the store directly, since the object holds no state of its
 * own.
 */
#include "services/sdk/meta_data_utils.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/runtime/clock.h"
#include "platform/runtime/math.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/number_text.h"
#include "platform/storage/store.h"
#include "services/sdk/tolvane_log.h"

namespace brawnik {
namespace {

constexpr std::size_t kRememberedResults = 10;

template <class T>
void LogWrite(std::string_view typeName, std::string_view key, const T& value) {
  TolvaneLog::Log("OFFER", fmt::format("Saved {} {}: {}", typeName, key, value));
}

}  // namespace

using namespace meta_key;

MetaDataUtils::MetaDataUtils() {
  TolvaneLog::Log("OFFER", "Flush Session");
  for (const auto key :
       {kSessionLevelStarts, kSessionLevelCompletes, kSessionInterstitials, kSessionRewardeds, kSessionMinutes}) {
    // The integer 0 selects the int overload; the ad revenue below needs 0.f so that it is stored
    // as the float that GetFloat reads.
    Save(key, 0);
  }
  Save(kSessionAdLtv, 0.f);
  CountSession();
}

MetaDataUtils& MetaDataUtils::GetInstance() { return Service<MetaDataUtils>(); }

void MetaDataUtils::CountSession() {
  constexpr int kSecondsPerDay = 24 * 60 * 60;
  const DateTime now = Clock::Now().Local();
  // Days are numbered in local time. At 23:30 UTC on day 0 with an offset of 60 minutes, 84600 +
  // 3600 = 88200 seconds, which gives day 1.
  const std::int64_t today = (now.UnixSeconds() + now.offsetMinutes * 60) / kSecondsPerDay;
  // Any difference starts a new daily count, so a clock set back does so too.
  if (GetLong(kLastSessionDay) != today) {
    Save(kLastSessionDay, today);
    Save(kDailySessions, 0);
  }
  IncrementByOne(kDailySessions);
  IncrementByOne(kSessions);
}

int MetaDataUtils::GetInt(std::string_view key, int def) const { return Store::GetInt(key, def); }
float MetaDataUtils::GetFloat(std::string_view key) const { return Store::GetFloat(key); }
std::string MetaDataUtils::GetText(std::string_view key) const { return Store::GetText(key); }

std::int64_t MetaDataUtils::GetLong(std::string_view key, std::int64_t def) const {
  // Text that is not a number gives the default.
  return ParseNumber<std::int64_t>(GetText(key)).value_or(def);
}

void MetaDataUtils::Save(std::string_view key, int value) {
  Store::SetInt(key, value);
  LogWrite("int", key, value);
}

void MetaDataUtils::Save(std::string_view key, std::int64_t value) {
  // The value is stored as text, so it has to be read with GetLong, not GetInt.
  Store::SetText(key, std::to_string(value));
  LogWrite("long", key, value);
}

void MetaDataUtils::Save(std::string_view key, float value) {
  Store::SetFloat(key, value);
  LogWrite("float", key, value);
}

void MetaDataUtils::Save(std::string_view key, std::string_view value) {
  Store::SetText(key, std::string(value));
  LogWrite("string", key, value);
}

int MetaDataUtils::IncrementByOne(std::string_view key) {
  // Adding 1.0 makes the sum a double, so a count of 2147483647 does not overflow before Saturate
  // narrows it.
  const int count = Saturate<int>(GetInt(key) + 1.0);
  Save(key, count);
  return count;
}

void MetaDataUtils::UpdateLastXLevelsFailCount(char result) {
  const std::string results = GetText(kLastLevelResults) + result;
  // The oldest results are cut from the front: with 11 characters the text starts at 11 - 10 = 1,
  // and with 4 it starts at 4 - 4 = 0 and stays whole.
  Save(kLastLevelResults, results.substr(results.size() - std::min(results.size(), kRememberedResults)));
}

int MetaDataUtils::GetLastXLevelsFailCount() const {
  return static_cast<int>(std::ranges::count(GetText(kLastLevelResults), 'F'));
}

}  // namespace brawnik
