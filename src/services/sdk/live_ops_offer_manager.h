#pragma once

#include <string_view>

#include "services/sdk/offer_listener.h"

namespace brawnik {

// Makes the first offer request when live ops become ready. The game sells nothing, so it only logs the rest.
class LiveOpsGameManager : public IOfferListener {
 public:
  void OnLiveOpsOfferPurchaseRequested(const PurchaseOption& option) override;
  void OnLiveOpsOfferShown(const std::vector<PurchaseOption>& options) override;
  void OnLiveOpsOfferDismissed(const std::vector<PurchaseOption>& options) override;
  void OnLiveOpsReady() override;
};

// Asks the live-ops service, at a few moments of play, whether it has an offer: a service. The answer is only logged.
class LiveOpsOfferManager {
 public:
  // The first call registers the listener.
  static LiveOpsOfferManager& GetInstance();

  void RequestOffer(std::string_view triggerpoint);

 private:
  LiveOpsGameManager liveOpsGameManager;
};

}  // namespace brawnik
