#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace brawnik {

// Every ten seconds, reports the band that this run's play time lies in. A band runs from its threshold up to the next
// and is reported again at each check; the last has no end, and is reported once.
class TimeSpentReporter : public Component {
 public:
  std::vector<float> m_TimeSpends;  // ascending seconds, set by the scene

 private:
  void OnFirstFrame() override;
  Routine CheckWithDelay();
  // False when the last band has been reported.
  bool Check();
  virtual void Report(std::size_t band, double seconds) = 0;

  Running _timeEventRoutine;
};

class AttributionEventController : public TimeSpentReporter {
 public:
  std::vector<std::string> m_TimeSpendAttributionKeys;  // a token for each band

 private:
  void Report(std::size_t band, double seconds) override;
};

class SocialNetworkEventController : public TimeSpentReporter {
  void OnCreate() override;
  void Report(std::size_t band, double seconds) override;
};

}  // namespace brawnik
