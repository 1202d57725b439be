#pragma once

#include <string>

#include "platform/runtime/signal.h"

namespace brawnik {

enum class AdKind { Interstitial, Rewarded, Banner };

// A slot at the ad network, which holds one loaded ad at a time.
struct AdUnit {
  AdKind kind = AdKind::Interstitial;
  std::string id;

  bool operator==(const AdUnit&) const = default;
};

// The service through which ads are fetched and shown. No notice is raised inside the call that leads to it.
class AdMediation {
 public:
  virtual ~AdMediation() = default;

  virtual void Start(bool debugEnabled) = 0;
  // Answered by `loaded` or `loadFailed`.
  virtual void Load(const AdUnit& unit) = 0;
  virtual bool IsReady(const AdUnit& unit) const = 0;
  // A full-screen ad is used up, and answered by `showFailed` or by `shown`, maybe `rewardEarned`, and `closed`.
  // A banner stays until it is hidden.
  virtual void Show(const AdUnit& unit) = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  Signal<> started;
  Signal<const AdUnit&> loaded, shown, rewardEarned, closed;
  Signal<const AdUnit&> collapsed;                                   // an opened banner has shrunk back to its strip
  Signal<const AdUnit&, const std::string&> loadFailed, showFailed;  // with the reason
  Signal<const AdUnit&, const std::string&, double> paid;            // with the network's name, and dollars
};

}  // namespace brawnik
