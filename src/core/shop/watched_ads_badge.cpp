/*
 * Asks for the offered item in every frame, so the count follows each watched ad; item must be set
 * before the first frame.
 */
#include "core/shop/watched_ads_badge.h"

#include <fmt/format.h>

#include "core/items/unlockable.h"
#include "platform/ui/text.h"

namespace brawnik {

void WatchedAdsBadge::OnFrame() {
  const Unlockable* const offered = item();
  badge->SetShown(offered && offered->RequiredAdsToUnlock > 1);
  if (badge->IsShown()) count->text = fmt::format("{}/{}", offered->WatchedAds, offered->RequiredAdsToUnlock);
}

}  // namespace brawnik
