/*
 * Gives the game one set of static calls for analytics, level progress, offers and settings. Level
 * calls first update the stored progress and then send an event through CustomEvent. Events and
 * transactions are filled with session data, queued on the core object for upload, and noted in a
 * journal for display. Offer requests go to the live-ops vendor, if there is one. State shared by
 * the static methods lives in the Tolvane service.
 */
#include "services/sdk/tolvane.h"

#include <fmt/format.h>

#include "platform/device/device_facts.h"
#include "platform/device/store_review.h"
#include "platform/runtime/runtime.h"
#include "platform/vendor/vendors.h"
#include "services/sdk/analytics_records.h"
#include "services/sdk/ltv_manager.h"
#include "services/sdk/meta_data_utils.h"
#include "services/sdk/monitoring_utils.h"
#include "services/sdk/offer_data.h"
#include "services/sdk/offer_meta_data.h"
#include "services/sdk/remote_config.h"
#include "services/sdk/settings_view.h"
#include "services/sdk/tolvane_core.h"
#include "services/sdk/tolvane_log.h"
#include "services/sdk/upload_queue.h"
#include "services/sdk/utils.h"

namespace brawnik {
namespace {

constexpr const char* kMissingCore =
    "Tolvane SDK isn't working correctly, make sure its core object is in the first scene";

// Warns and gives false when the core object is missing, so callers can drop the call instead of
// using a null instance.
bool CoreExists() {
  if (!TolvaneCore::Instance) Log::Warning(kMissingCore);
  return static_cast<bool>(TolvaneCore::Instance);
}

// Works for any record with FillBaseDataForCurrentSession and a JSON mapping. It uses the core
// without a check, so callers must have passed CoreExists first.
template <class Record>
void Upload(std::string_view path, Record& record) {
  // Has to come before ToJson, because the queue receives finished text and later changes to the
  // record would not be in it.
  record.FillBaseDataForCurrentSession();
  TolvaneCore::Instance->AddToQueue({Utils::HostAndPath(Service<AppSettings>().analyticsHost, path), ToJson(record)});
}

void NoteLevelForCrashReports(int level, std::string_view originalLevelId) {
  TolvaneLog::LogCustomKey("last_completed_level", std::to_string(level));
  TolvaneLog::LogCustomKey("last_completed_level_id", originalLevelId);
  const int completes = MetaDataUtils::GetInstance().GetInt(meta_key::kLevelCompletes);
  TolvaneLog::LogCustomKey("total_level_completes", std::to_string(completes));
}

void RequestRateUs() {
  if (!DeviceFacts::IsIPhone()) return TolvaneLog::Log("RateUs", "RateUs only works on IOS");
  StoreReview& review = Service<StoreReview>();
  // Waits for neither the review dialog nor its outcome: the launched routine is left to run on
  // its own.
  review.Launch(review.RequestFlow().Result()).Forget();
}

// Subtracts but stops at the 64-bit limits instead of overflowing. Taking 100 from 70 gives -30,
// and taking -1 from the largest value gives the largest value again.
std::int64_t SaturatedDifference(std::int64_t from, std::int64_t taken) {
  std::int64_t difference = 0;
  if (!__builtin_sub_overflow(from, taken, &difference)) return difference;
  // Subtracting a negative number can only overflow upwards, and a positive one only downwards, so
  // the sign of taken picks the limit.
  return taken < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// Empty both for a JSON null, which is a valid answer, and for malformed text, which is logged.
std::optional<OfferData> ParseOffer(const std::string& answer) {
  try {
    return FromJson<std::optional<OfferData>>(answer);
  } catch (const JsonError& error) {
    TolvaneLog::LogError("OFFER", error.what());
    return std::nullopt;
  }
}

}  // namespace

// Here the parameters come before the level id, the reverse of LevelStarted and LevelCompleted.
// The level time is sent as 0.
void Tolvane::Event(std::string_view type, int level, const OptionalParams& parameters,
                    std::string_view originalLevelId) {
  CustomEvent(type, level, originalLevelId, 0, parameters);
}

void Tolvane::LevelStarted(int level, std::string_view originalLevelId, const OptionalParams& parameters) {
  NoteLevelForCrashReports(level, originalLevelId);
  // Must come before CustomEvent, which takes the id from this record when originalLevelId is
  // empty. It also starts the clock that LevelCompleted reads.
  MonitoringUtils::GetInstance().SetCurrentLevel(level, std::string(originalLevelId));

  MetaDataUtils& metaData = MetaDataUtils::GetInstance();
  metaData.Save(meta_key::kCurrentLevel, level);
  metaData.IncrementByOne(meta_key::kLevelStarts);
  metaData.IncrementByOne(meta_key::kSessionLevelStarts);
  metaData.Save(meta_key::kCurrentLevelId, originalLevelId);

  CustomEvent(LEVEL_STARTED, level, originalLevelId, 0, parameters);
}

void Tolvane::LevelCompleted(int level, std::string_view originalLevelId, const OptionalParams& parameters) {
  NoteLevelForCrashReports(level, originalLevelId);
  // Reading the time does not reset it, so a second completion without a new start is measured
  // from the same moment.
  const std::int64_t levelTime = MonitoringUtils::GetInstance().MillisecondsInLevel();

  MetaDataUtils& metaData = MetaDataUtils::GetInstance();
  metaData.Save(meta_key::kLastLevel, level);
  metaData.Save(meta_key::kLastLevelState, "SUCCESS");
  metaData.Save(meta_key::kLastLevelId, originalLevelId);
  metaData.IncrementByOne(meta_key::kLevelCompletes);
  metaData.IncrementByOne(meta_key::kSessionLevelCompletes);
  // The 'W' records a win in the history behind the recent fail count.
  metaData.UpdateLastXLevelsFailCount('W');

  CustomEvent(LEVEL_COMPLETED, level, originalLevelId, levelTime, parameters);
  // Raised after the metadata is saved, so listeners see the new counts. It is raised even when
  // the core is missing, as CustomEvent then merely returns.
  OnLevelCompleted()();

  const int rateUsLevel = RemoteConfig::GetInt("vorrel_rate_us_show_on_level_completed", -1);
  // -1, also the default, turns the prompt off. Otherwise the level must match exactly: with 10
  // the prompt comes on completing level 10, not level 11.
  if (rateUsLevel != -1 && rateUsLevel == level) RequestRateUs();
}

void Tolvane::CustomEvent(std::string_view type, int level, std::string_view originalLevelId, std::int64_t levelTime,
                          const OptionalParams& param) {
  const std::string described = param ? param->ToString() : "";
  // Logged before the core check, so the event shows in the log even if it cannot be sent.
  TolvaneLog::Log("EVENT", fmt::format("Event: {}, Level: {}, Parameters: {}", type, level, described));
  if (!CoreExists()) return;

  EventData event;
  event.type = type;
  event.level = level;
  event.level_id = originalLevelId;
  // Falls back on the id of the level last started, which may be one loaded from before a restart.
  if (event.level_id.empty()) event.level_id = MonitoringUtils::GetInstance().GetCurrentLevel().original_level;
  event.level_time = levelTime;
  event.ltv = LtvManager::GetInstance().LifeTimeRevenue();
  if (param) event.parameters = *param;
  Upload("/v3/event", event);
  // Gives "level 3" without parameters, and "level 3, item: hat" with one.
  RecentEvents().Add(type, fmt::format("level {}{}{}", level, param ? ", " : "", described));
}

// Here amount is the balance before the transaction and finalAmount the one after it, not the sum
// that changed hands.
void Tolvane::Transaction(std::string_view type, int level, std::int64_t amount, std::int64_t finalAmount,
                          std::string_view source) {
  if (!CoreExists()) return;

  TransactionData transaction;
  transaction.type = type;
  transaction.amount = amount;
  transaction.final_amount = finalAmount;
  transaction.source = source;
  transaction.level = level;
  Upload("/v3/transaction", transaction);
  RecentTransactions().Add(source, fmt::format("level {}, {} {}, final {}", level, type, amount, finalAmount));

  if (const auto& groupAnalytics = Service<Vendors>().groupAnalytics) {
    groupAnalytics->SendEconomyEvent({.action = transaction.source,
                                      .currency = transaction.type,
                                      .amount = SaturatedDifference(finalAmount, amount),
                                      .startingBalance = amount,
                                      .endingBalance = finalAmount});
  }
}

void Tolvane::SetOfferListener(IOfferListener& offerListener) {
  Service<Tolvane>()._offerListener = offerListener;
  // Together with ReportLiveOpsReady this makes the order irrelevant: a listener that registers
  // late is told at once, an earlier one when readiness is reported. A new listener replaces the
  // old one.
  if (Service<Tolvane>().isLiveOpsReady) offerListener.OnLiveOpsReady();
}

void Tolvane::ReportLiveOpsReady() {
  Tolvane& facade = Service<Tolvane>();
  facade.isLiveOpsReady = true;
  if (facade._offerListener) facade._offerListener->OnLiveOpsReady();
}

// The callback is not called when the core is missing, the tool is disabled or there is no
// live-ops vendor. These cases are only logged, so a caller must not wait for an answer. An empty
// callback throws, but only once the core is known to exist.
void Tolvane::IsOfferEligibleToShow(const OfferMetaData& offerMetaData, OfferCallback callback) {
  if (!TolvaneCore::Instance) return TolvaneLog::LogError("<TOLVANE>", kMissingCore);
  if (!callback) throw std::invalid_argument("IsOfferEligibleToShow callback cannot be null!");
  if (!RemoteConfig::GetBool("live_ops_tool_enabled", false)) {
    return TolvaneLog::LogError("<OFFER>", "Live-Ops Tool Disabled");
  }
  const auto& liveOps = Service<Vendors>().liveOps;
  if (!liveOps) return TolvaneLog::LogError("<TOLVANE>", "Tolvane LiveOps is not implemented");

  TolvaneLog::Log("OFFER", "Checking offer eligibility: " + offerMetaData.triggerPoint);
  // The callback is captured by copy, because the parameter is gone if the answer arrives after
  // this method has returned.
  liveOps->RequestOffer(offerMetaData.triggerPoint, ToJson(offerMetaData), [callback](const std::string& answer) {
    const std::optional<OfferData> offer = ParseOffer(answer);
    // The pointer refers to a local, so the callback must copy whatever it wants to keep. It is
    // null when there is no offer or the answer could not be read.
    callback(offer ? &*offer : nullptr);
  });
}

void Tolvane::ShowSettingsView() {
  if (CoreExists()) Service<SettingsView>().Open();
}

// These three give access to members of the service, so that static callers and subscribers share
// the same signal and journals.
Signal<>& Tolvane::OnLevelCompleted() { return Service<Tolvane>().levelCompleted_; }
Journal& Tolvane::RecentEvents() { return Service<Tolvane>().events_; }
Journal& Tolvane::RecentTransactions() { return Service<Tolvane>().transactions_; }

}  // namespace brawnik
