#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/runtime/signal.h"
#include "platform/vendor/journal.h"
#include "services/sdk/offer_listener.h"
#include "services/sdk/params.h"

namespace brawnik {

struct OfferData;
struct OfferMetaData;

// The game's door to the publisher's SDK. No call waits for the network: records go to the core's upload queue, and
// without a core they are dropped with a warning. The service of this type holds what the static calls share.
class Tolvane {
 public:
  using OptionalParams = std::optional<Params>;
  // Gets null when the service has no answer.
  using OfferCallback = std::function<void(const OfferData*)>;

  static constexpr std::string_view LEVEL_STARTED = "level_started";
  static constexpr std::string_view LEVEL_COMPLETED = "level_completed";
  static constexpr std::string_view LEVEL_FAILED = "level_failed";

  static void Event(std::string_view type, int level, const OptionalParams& parameters = {},
                    std::string_view originalLevelId = "");
  static void LevelStarted(int level, std::string_view originalLevelId = "", const OptionalParams& parameters = {});
  static void LevelCompleted(int level, std::string_view originalLevelId = "", const OptionalParams& parameters = {});
  static void Transaction(std::string_view type, int level, std::int64_t amount, std::int64_t finalAmount,
                          std::string_view source);

  static void SetOfferListener(IOfferListener& offerListener);
  // The callback is not called when live ops are switched off.
  static void IsOfferEligibleToShow(const OfferMetaData& offerMetaData, OfferCallback callback);
  // Called by the core when its start-up is over.
  static void ReportLiveOpsReady();

  static void ShowSettingsView();

  static Signal<>& OnLevelCompleted();

  // What was recorded lately, sent or not. An event's type, with "level 3" or "level 3, item: Anvil".
  static Journal& RecentEvents();
  // A transaction's source, with "level 3, Money 120, final 450".
  static Journal& RecentTransactions();

 private:
  static void CustomEvent(std::string_view type, int level, std::string_view originalLevelId, std::int64_t levelTime,
                          const OptionalParams& param);

  Handle<IOfferListener> _offerListener;
  bool isLiveOpsReady = false;
  Signal<> levelCompleted_;
  Journal events_, transactions_;
};

}  // namespace brawnik
