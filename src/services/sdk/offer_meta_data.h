/*
 * Defines the player description sent with an offer request, and the Builder that assembles it.
 * The caller names a trigger point, chains setters for what only the game knows, and ends with
 * Build, which adds the play metadata. The fields have defaults, so a setter that is not called
 * leaves a zero, an empty text or an empty list.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace brawnik {

// A forward declaration is enough, since the mapper is only passed by reference here.
class JsonMapper;

struct CurrencyAmount {
  void MapJson(JsonMapper& json);

  int health = 0;
  int coin = 0;
  int booster = 0;
};

struct InventoryItem {
  void MapJson(JsonMapper& json);

  std::string name;
  int amount = 0;
  int max_amount = 0;
};

struct LastPlayedLevel {
  void MapJson(JsonMapper& json);

  // Tolvane::LevelCompleted stores "SUCCESS" for this.
  std::string levelState;
  int levelNumber = 0;
  std::string levelId;
};

// What the live-ops service is told about the player when it is asked for an offer.
struct OfferMetaData {
  // Declared here and defined below, because the Builder holds an OfferMetaData by value and so
  // needs the complete type first.
  class Builder;

  void MapJson(JsonMapper& json);

  // From the game.
  std::string triggerPoint;
  CurrencyAmount currencyAmount;
  float totalCurrencyTransactionAmount = 0;
  float sessionCurrencyTransactionAmount = 0;
  std::vector<InventoryItem> inventoryItems;
  int totalIAPCount = 0;
  int sessionIAPCount = 0;
  float totalIAPLTV = 0;
  float sessionIAPLTV = 0;
  std::string subscriptionType;
  std::vector<std::string> purchasedProducts;
  int totalBossLevelStartedCount = 0;
  int totalBossLevelCompletedCount = 0;
  int totalChallengeLevelStartedCount = 0;
  int totalChallengeLevelCompletedCount = 0;
  int sessionBossLevelStartedCount = 0;
  int sessionBossLevelCompletedCount = 0;
  int sessionChallengeLevelStartedCount = 0;
  int sessionChallengeLevelCompletedCount = 0;

  // From the play metadata. Play times are minutes.
  int currentLevel = 0;
  // The id passed when the level was started, kept beside the number.
  std::string currentLevelId;
  LastPlayedLevel lastPlayedLevel;
  int totalInterstitialCount = 0;
  int totalRewardedCount = 0;
  int totalLevelCompleteCount = 0;
  int totalLevelStartCount = 0;
  int totalSessionCount = 0;
  float totalAdLTV = 0;
  // Counted over recent results, to which Tolvane::LevelCompleted adds a 'W' for each completion.
  int lastXLevelsFailCount = 0;
  int sessionInterstitialCount = 0;
  int sessionRewardedCount = 0;
  int sessionLevelCompleteCount = 0;
  int sessionLevelStartCount = 0;
  int dailySessionCount = 0;
  float sessionAdLTV = 0;
  int totalPlaytime = 0;
  int sessionPlaytime = 0;

  // The service expects these too, but no level of this game can be failed and no offer is ever opened.
  int sessionFailCount = 0;
  int sessionRecurringFailCount = 0;
  std::vector<std::string> offers;
  std::vector<std::string> sessionListOfOffers;
  std::vector<std::string> purchasedOffers;
  std::map<std::string, std::int64_t> firstOfferTimestamps;
  std::map<std::string, int> offerCounts;
};

// Collects the game's figures through chained setters. Each setter overwrites its field, so the
// last call wins, and none of them checks its value. The fields taken from the play metadata have
// no setter, because Build would overwrite them.
class OfferMetaData::Builder {
 public:
  // The trigger point is the one value that must be given. Tolvane also passes it on its own to
  // the live-ops service, beside the JSON.
  explicit Builder(std::string triggerPoint) { data_.triggerPoint = std::move(triggerPoint); }

  // The method has the same name as the type and hides it inside this class, so the parameter type
  // must be qualified.
  Builder& CurrencyAmount(brawnik::CurrencyAmount value) { return Set(data_.currencyAmount, value); }
  Builder& TotalCurrencyTransactionAmount(float value) { return Set(data_.totalCurrencyTransactionAmount, value); }
  Builder& SessionCurrencyTransactionAmount(float value) { return Set(data_.sessionCurrencyTransactionAmount, value); }
  // Replaces the whole list despite its name: a call with two items and then one with a single
  // item leaves one.
  Builder& AddInventoryItems(std::vector<InventoryItem> value) { return Set(data_.inventoryItems, std::move(value)); }
  Builder& TotalIAPCount(int value) { return Set(data_.totalIAPCount, value); }
  Builder& SessionIAPCount(int value) { return Set(data_.sessionIAPCount, value); }
  Builder& TotalIAPLTV(float value) { return Set(data_.totalIAPLTV, value); }
  Builder& SessionIAPLTV(float value) { return Set(data_.sessionIAPLTV, value); }
  Builder& SubscriptionType(std::string value) { return Set(data_.subscriptionType, std::move(value)); }
  // Also replaces the list, so pass every product in one call.
  Builder& AddPurchasedProduct(std::vector<std::string> value) {
    return Set(data_.purchasedProducts, std::move(value));
  }
  Builder& TotalBossLevelStartedCount(int value) { return Set(data_.totalBossLevelStartedCount, value); }
  Builder& TotalBossLevelCompletedCount(int value) { return Set(data_.totalBossLevelCompletedCount, value); }
  Builder& TotalChallengeLevelStartedCount(int value) { return Set(data_.totalChallengeLevelStartedCount, value); }
  Builder& TotalChallengeLevelCompletedCount(int value) { return Set(data_.totalChallengeLevelCompletedCount, value); }
  Builder& SessionBossLevelStartedCount(int value) { return Set(data_.sessionBossLevelStartedCount, value); }
  Builder& SessionBossLevelCompletedCount(int value) { return Set(data_.sessionBossLevelCompletedCount, value); }
  Builder& SessionChallengeLevelStartedCount(int value) { return Set(data_.sessionChallengeLevelStartedCount, value); }
  Builder& SessionChallengeLevelCompletedCount(int value) {
    return Set(data_.sessionChallengeLevelCompletedCount, value);
  }

  // Adds the play metadata as it is now.
  OfferMetaData Build() const;

 private:
  // T is deduced from both arguments, so the field and the value must have exactly the same type.
  // An int given for a float field does not compile, which stops silent conversions.
  template <class T>
  Builder& Set(T& field, T value) {
    // Moves the by-value parameter, so texts and lists that the setters moved in are not copied
    // again.
    field = std::move(value);
    return *this;
  }

  // Holds only what the constructor and the setters wrote. The play metadata goes into the copy
  // that Build returns, never in here.
  OfferMetaData data_;
};

}  // namespace brawnik
