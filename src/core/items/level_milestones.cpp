#include "core/items/level_milestones.h"

#include "platform/runtime/runtime.h"
#include "platform/storage/app_settings.h"
#include "platform/vendor/vendors.h"

namespace brawnik {
namespace {

constexpr int kLastAttributedMilestone = 50;
constexpr int kLastMilestone = 90;

}  // namespace

void ReportLevelMilestone(int completedLevel) {
  const int milestone = completedLevel + 1;
  if (milestone <= 0 || milestone % 10 != 0 || milestone > kLastMilestone) return;

  const std::string number = std::to_string(milestone);
  const bool attributed = milestone <= kLastAttributedMilestone;
  const auto& tokens = Service<AppSettings>().milestoneTokens;
  Vendors& vendors = Service<Vendors>();
  try {
    if (attributed && tokens.contains(number)) vendors.attribution->TrackEvent(tokens.at(number));
    // The dashboards know the later ones in lower case.
    vendors.mobileAnalytics->LogEvent((attributed ? "Level " : "level ") + number);
    vendors.socialNetwork->LogAppEvent("Level " + number + " Completed");
  } catch (const std::exception&) {
    // A vendor's failure must not cost the player the unlock.
  }
}

}  // namespace brawnik
