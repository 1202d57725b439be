/*
 * Completes and serialises the player description that goes with an offer request. The caller
 * first puts the game's own figures into the Builder. Build then copies them and adds levels,
 * counters, revenue and play time from the services that track them. The MapJson methods give the
 * JSON names, with the smaller records nested in the large one.
 */
#include "services/sdk/offer_meta_data.h"

#include "platform/storage/json.h"
#include "services/sdk/brisko_event_utils.h"
#include "services/sdk/ltv_manager.h"
#include "services/sdk/meta_data_utils.h"

namespace brawnik {

// Being const, this works on a copy of what the setters collected, so one Builder can build
// repeatedly. Each result takes the figures as they stand at that call, so build just before
// asking for an offer.
OfferMetaData OfferMetaData::Builder::Build() const {
  using namespace meta_key;
  const MetaDataUtils& play = MetaDataUtils::GetInstance();
  OfferMetaData data = data_;
  data.currentLevel = play.GetCurrentLevel();
  data.currentLevelId = play.GetText(kCurrentLevelId);
  // Filled by position, so the order must follow the fields of LastPlayedLevel: state, number, id.
  data.lastPlayedLevel = {play.GetText(kLastLevelState), play.GetInt(kLastLevel), play.GetText(kLastLevelId)};
  // Has its own getter, because it comes from the recorded results of recent levels and not from a
  // plain counter.
  data.lastXLevelsFailCount = play.GetLastXLevelsFailCount();

  data.totalInterstitialCount = play.GetInt(kInterstitials);
  data.totalRewardedCount = play.GetInt(kRewardeds);
  data.totalLevelCompleteCount = play.GetInt(kLevelCompletes);
  data.totalLevelStartCount = play.GetInt(kLevelStarts);
  data.totalSessionCount = play.GetInt(kSessions);
  // Lifetime ad revenue and total play time come from the services that keep them, while the other
  // figures here are read from the play metadata.
  data.totalAdLTV = LtvManager::GetInstance().LifeTimeRevenue();
  data.totalPlaytime = BriskoEventUtils::GetInstance().MinutesPlayed();

  // The session counters have keys of their own beside the lifetime ones. Starting a level, for
  // example, raises both kLevelStarts and kSessionLevelStarts.
  data.sessionInterstitialCount = play.GetInt(kSessionInterstitials);
  data.sessionRewardedCount = play.GetInt(kSessionRewardeds);
  data.sessionLevelCompleteCount = play.GetInt(kSessionLevelCompletes);
  data.sessionLevelStartCount = play.GetInt(kSessionLevelStarts);
  data.dailySessionCount = play.GetInt(kDailySessions);
  // Read as a float because it is a sum of revenue, unlike the whole-number counters around it.
  data.sessionAdLTV = play.GetFloat(kSessionAdLtv);
  data.sessionPlaytime = play.GetInt(kSessionMinutes);
  return data;
}

void CurrencyAmount::MapJson(JsonMapper& json) {
  json("health", health);
  json("coin", coin);
  json("booster", booster);
}

void InventoryItem::MapJson(JsonMapper& json) {
  json("name", name);
  json("amount", amount);
  // This key is in snake case, unlike the camel-case keys of the records around it.
  json("max_amount", max_amount);
}

void LastPlayedLevel::MapJson(JsonMapper& json) {
  json("levelState", levelState);
  json("levelNumber", levelNumber);
  json("levelId", levelId);
}

// The strings are the names sent to the service. A C++ field may be renamed freely, but its string
// has to stay. A new field must also be listed here, or it never reaches the JSON.
void OfferMetaData::MapJson(JsonMapper& json) {
  json("triggerPoint", triggerPoint);
  json("currencyAmount", currencyAmount);
  json("totalCurrencyTransactionAmount", totalCurrencyTransactionAmount);
  json("sessionCurrencyTransactionAmount", sessionCurrencyTransactionAmount);
  json("inventoryItems", inventoryItems);
  json("totalIAPCount", totalIAPCount);
  json("sessionIAPCount", sessionIAPCount);
  json("totalIAPLTV", totalIAPLTV);
  json("sessionIAPLTV", sessionIAPLTV);
  json("subscriptionType", subscriptionType);
  json("purchasedProducts", purchasedProducts);
  json("totalBossLevelStartedCount", totalBossLevelStartedCount);
  json("totalBossLevelCompletedCount", totalBossLevelCompletedCount);
  json("totalChallengeLevelStartedCount", totalChallengeLevelStartedCount);
  json("totalChallengeLevelCompletedCount", totalChallengeLevelCompletedCount);
  json("sessionBossLevelStartedCount", sessionBossLevelStartedCount);
  json("sessionBossLevelCompletedCount", sessionBossLevelCompletedCount);
  json("sessionChallengeLevelStartedCount", sessionChallengeLevelStartedCount);
  json("sessionChallengeLevelCompletedCount", sessionChallengeLevelCompletedCount);
  json("currentLevel", currentLevel);
  json("currentLevelId", currentLevelId);
  // Nested record: its state, number and id sit under this one key instead of beside currentLevel.
  json("lastPlayedLevel", lastPlayedLevel);
  json("totalInterstitialCount", totalInterstitialCount);
  json("totalRewardedCount", totalRewardedCount);
  json("totalLevelCompleteCount", totalLevelCompleteCount);
  json("totalLevelStartCount", totalLevelStartCount);
  json("totalSessionCount", totalSessionCount);
  json("totalAdLTV", totalAdLTV);
  json("lastXLevelsFailCount", lastXLevelsFailCount);
  json("offers", offers);
  json("sessionInterstitialCount", sessionInterstitialCount);
  json("sessionRewardedCount", sessionRewardedCount);
  json("sessionLevelCompleteCount", sessionLevelCompleteCount);
  json("dailySessionCount", dailySessionCount);
  json("sessionAdLTV", sessionAdLTV);
  json("sessionListOfOffers", sessionListOfOffers);
  json("sessionFailCount", sessionFailCount);
  json("sessionRecurringFailCount", sessionRecurringFailCount);
  json("sessionLevelStartCount", sessionLevelStartCount);
  json("firstOfferTimestamps", firstOfferTimestamps);
  json("purchasedOffers", purchasedOffers);
  json("offerCounts", offerCounts);
  json("totalPlaytime", totalPlaytime);
  json("sessionPlaytime", sessionPlaytime);
}

}  // namespace brawnik
