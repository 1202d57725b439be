#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

// Every ten seconds, each of these reports the band that this run's play time lies in. A band runs from its threshold
// in `m_TimeSpends` (ascending seconds, set by the scene) up to the next, and is reported again at each check. The last
// band has no end, and is reported once.
namespace brawnik {

class AttributionEventController : public Component {
 public:
  std::vector<int> m_TimeSpends;
  std::vector<std::string> m_TimeSpendAttributionKeys;  // a token for each band

  Routine CheckTimeAttributionEventsWithDelay();
  void CheckAttributionEvents();

 private:
  void OnFirstFrame() override { _timeEventRoutine = Start(CheckTimeAttributionEventsWithDelay()); }

  Running _timeEventRoutine;
};

class SocialNetworkEventController : public Component {
 public:
  std::vector<float> m_TimeSpends;

  Routine CheckTimeSocialNetworkEventsWithDelay();
  void CheckSocialNetworkEvents();

 private:
  void OnCreate() override;
  void OnFirstFrame() override { _timeEventRoutine = Start(CheckTimeSocialNetworkEventsWithDelay()); }

  Running _timeEventRoutine;
};

}  // namespace brawnik
