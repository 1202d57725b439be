#pragma once

#include <memory>

#include "platform/vendor/adapters.h"
#include "platform/vendor/journal.h"

namespace brawnik {

// The third-party services: a service. It starts with stand-ins that write to the log and to the journals, and a
// phone build puts the real ones in their place.
struct Vendors {
  Vendors();
  Vendors(const Vendors&) = delete;

  struct Journals {
    Journal mobileAnalytics;  // an event's name, and "Level: 3"
    Journal attribution;      // a token
    Journal socialNetwork;    // an event's name
    Journal breadcrumbs;
    Journal crashKeys;  // a key, and its value
    Journal exceptions;
    Journal economy;  // an action, and "Money 5 (10 to 15)"
    Journal liveOps;  // a trigger point, and the request's JSON
  } journals;

  // Always there.
  std::unique_ptr<MobileAnalytics> mobileAnalytics;
  std::unique_ptr<Attribution> attribution;
  std::unique_ptr<SocialNetwork> socialNetwork;
  std::unique_ptr<ConsentManagement> consent;

  // A build may go without these.
  std::unique_ptr<CrashReporter> crashReporter;
  std::unique_ptr<GroupAnalytics> groupAnalytics;
  std::unique_ptr<LiveOps> liveOps;
};

}  // namespace brawnik
