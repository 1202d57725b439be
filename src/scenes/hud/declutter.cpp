#include "scenes/hud/declutter.h"

#include <algorithm>

#include "platform/runtime/clock.h"

namespace brawnik {
namespace {

constexpr float kFadeSeconds = 0.2f;

bool IsInSight(const ui::Widget& widget) {
  const auto* const parent = widget.Object().Parent()->Get<ui::Widget>();
  return (!parent || parent->opacity > 0) && widget.Object().IsVisible();
}

}  // namespace

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

void FadeTowards(ui::Widget& widget, bool seen) {
  widget.opacity = Clamp01(widget.opacity + (seen ? 1 : -1) * Clock::FrameTime() / kFadeSeconds);
}

void Declutter::Add(ui::Widget& widget, Rank rank) {
  std::erase_if(entries_, [](const Entry& entry) { return !entry.widget; });
  entries_.insert(std::ranges::upper_bound(entries_, rank, {}, &Entry::rank), {widget, rank});
}

void Declutter::OnLateFrame() {
  claims_.clear();
  for (const auto& [widget, rank] : entries_) {
    if (!widget || !IsInSight(*widget)) continue;
    const Claim claim{widget->ScreenRect(), rank};
    const bool clear = std::ranges::none_of(
        claims_, [&claim](const Claim& other) { return other.rank < claim.rank && Overlap(other.area, claim.area); });
    if (rank != Rank::Fixed) FadeTowards(*widget, clear);
    if (clear) claims_.push_back(claim);
  }
}

}  // namespace brawnik
