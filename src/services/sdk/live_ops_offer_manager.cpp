/*
 * Connects the game to the live-ops offers of the SDK. The first GetInstance call installs the
 * manager and registers its listener; when the SDK reports that live ops are ready, the listener
 * goes back through GetInstance and makes a request. RequestOffer describes the player in an
 * OfferMetaData and leaves the answer to LogAnswer.
 */
#include "services/sdk/live_ops_offer_manager.h"

#include "platform/runtime/runtime.h"
#include "services/sdk/offer_data.h"
#include "services/sdk/offer_meta_data.h"
#include "services/sdk/tolvane.h"
#include "services/sdk/tolvane_log.h"

namespace brawnik {
namespace {

// The answer may be null, in which case nothing is logged.
void LogAnswer(const OfferData* answer) {
  if (!answer) return;
  Log::Info("welk: " + answer->Segment);
  Log::Info(answer->Show ? "welk: True" : "welk: False");
  Log::Info("welk: " + std::to_string(answer->PopUpType));
}

}  // namespace

void LiveOpsGameManager::OnLiveOpsOfferPurchaseRequested(const PurchaseOption& option) {
  TolvaneLog::Log("OFFERUI", "OnLiveOpsOfferPurchaseRequested " + option.productId);
}

void LiveOpsGameManager::OnLiveOpsOfferShown(const std::vector<PurchaseOption>&) {
  TolvaneLog::Log("OFFERUI", "OnLiveOpsOfferShown");
}

void LiveOpsGameManager::OnLiveOpsOfferDismissed(const std::vector<PurchaseOption>&) {
  TolvaneLog::Log("OFFERUI", "OnLiveOpsOfferDismissed");
}

// This looks the manager up instead of keeping a pointer to it, so the call also works when it
// arrives during registration.
void LiveOpsGameManager::OnLiveOpsReady() { LiveOpsOfferManager::GetInstance().RequestOffer("iap_init"); }

// The listener may come straight back here, so it is registered only once the service can be found.
LiveOpsOfferManager& LiveOpsOfferManager::GetInstance() {
  if (auto* const existing = FindService<LiveOpsOfferManager>()) return *existing;
  auto& manager = Runtime::Current().Install<LiveOpsOfferManager>();
  // The listener is a member of the manager and therefore lives exactly as long as the installed
  // service.
  Tolvane::SetOfferListener(manager.liveOpsGameManager);
  return manager;
}

// The fixed figures are what the publisher's service has been set up to receive from this game.
void LiveOpsOfferManager::RequestOffer(std::string_view triggerpoint) {
  // Only the trigger point differs from one request to the next. It is copied into a string, so
  // the caller's view need not outlive the call.
  const OfferMetaData metaData = OfferMetaData::Builder(std::string(triggerpoint))
                                     .CurrencyAmount({.health = 0, .coin = 0, .booster = 0})
                                     .TotalCurrencyTransactionAmount(5)
                                     .SessionCurrencyTransactionAmount(1)
                                     .AddInventoryItems({{"test_name", 5, 15}, {"test_name_2", 3, 20}})
                                     .SessionIAPCount(2)
                                     .TotalIAPCount(5)
                                     .SessionIAPLTV(10)
                                     .TotalIAPLTV(20)
                                     .SubscriptionType("weekly")
                                     .AddPurchasedProduct({})
                                     .Build();
  Tolvane::IsOfferEligibleToShow(metaData, LogAnswer);
}

}  // namespace brawnik
