#pragma once

#include <optional>
#include <vector>

#include "platform/runtime/random.h"
#include "support/playtest/playtest.h"

namespace brawnik {

// The player that the prices are tuned for: about three taps a second, no ads, and a sale whenever it pays for the
// next lift object or for an upgrade that makes lifting earn more. Every offer is declined as soon as it can be.
class SteadyPlayer {
 public:
  explicit SteadyPlayer(Playtest& game) : game_(game), start_(Clock::GameTime()) {}

  // Throws when it takes longer than that.
  void PlayToLevel(int level, double mostSeconds);

  // In seconds of play.
  std::optional<double> firstPurchase, firstGiant;
  std::vector<double> levelTimes{0};

 private:
  double Elapsed() const { return Clock::GameTime() - start_; }
  void DeclinePopups();
  void Press(std::string_view button);
  void TapOnce();
  bool SellFor(double price);
  void BuyWhatIsDue();

  Playtest& game_;
  double start_;
  double nextTap_ = 0;
  Random rhythm_{1};
};

}  // namespace brawnik
