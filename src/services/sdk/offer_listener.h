/*
 * Declares the interface through which live-ops offer events reach a listener, with the products
 * concerned passed as PurchaseOption.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/handle.h"

namespace brawnik {

struct PurchaseOption {
  std::string productId;
};

class IOfferListener : public Tracked {
 public:
  virtual ~IOfferListener() = default;
  virtual void OnLiveOpsOfferPurchaseRequested(const PurchaseOption& option) = 0;
  virtual void OnLiveOpsOfferShown(const std::vector<PurchaseOption>& options) = 0;
  virtual void OnLiveOpsOfferDismissed(const std::vector<PurchaseOption>& options) = 0;
  // Called when live ops become ready, or during registration if they already are.
  virtual void OnLiveOpsReady() = 0;
};

}  // namespace brawnik
