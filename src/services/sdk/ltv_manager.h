#pragma once

#include <string_view>

namespace brawnik {

// What this installation has earned the publisher, in dollars, kept in the store: a service.
class LtvManager {
 public:
  static constexpr std::string_view Tag = "LtvManager";
  static constexpr std::string_view KeyLtv = "LtvManagerltv_storage_key";
  static constexpr std::string_view KeyCvHistory = "LtvManagercv_history";
  static constexpr std::string_view IapKeyLtv = "LtvManageriap_ltv_storage_key";

  LtvManager();
  static LtvManager& GetInstance();

  float LifeTimeRevenue() const { return lifeTimeRevenue_; }
  float IapLifetimeRevenue() const { return iapLifetimeRevenue_; }
  int ConversionValue() const { return conversionValue_; }
  bool IsBuyer() const { return isBuyer_; }

  // Ad revenue; it may set off attribution events.
  void UpdateRevenue(float rev);
  void UpdateIAPRevenue(float rev);
  void UpdateConversionValue(int conversionValue);

 private:
  float lifeTimeRevenue_;
  float iapLifetimeRevenue_;
  int conversionValue_;
  bool isBuyer_;
};

}  // namespace brawnik
