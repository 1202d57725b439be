/*
 * Switches a button's label between the ad count and its own text, following the offered item in
 * every frame.
 */
#include "core/shop/watched_ads_label.h"

#include <fmt/format.h>

#include "core/items/unlockable.h"
#include "platform/ui/text.h"

namespace brawnik {

// Must be read before OnFrame first writes over the label.
void WatchedAdsLabel::OnFirstFrame() { plainText_ = label->text; }

void WatchedAdsLabel::OnFrame() {
  const Unlockable* const offered = item();
  const bool counted = offered && offered->RequiredAdsToUnlock > 1;
  label->text = counted ? fmt::format("{}/{}", offered->WatchedAds, offered->RequiredAdsToUnlock) : plainText_;
}

}  // namespace brawnik
