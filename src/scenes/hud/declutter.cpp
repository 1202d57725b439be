/*
 * Fades HUD markers that overlap something more important. Each late frame walks the widgets in
 * order of rank, works out where each is on the screen and compares it with the areas claimed so
 * far.
 */
#include "scenes/hud/declutter.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/runtime/clock.h"
#include "platform/scene/camera.h"
#include "platform/ui/world_canvas.h"

namespace brawnik {
namespace {

constexpr float kFadeSeconds = 0.2f;

// The widget's own opacity is left out on purpose: one that Declutter has faded to 0 must still be
// tested, or it could not come back.
bool IsInSight(const ui::Widget& widget) {
  const auto* const parent = widget.Object().Parent()->Get<ui::Widget>();
  return (!parent || parent->opacity > 0) && widget.Object().IsVisible();
}

}  // namespace

std::optional<Rect> AreaOnScreen(const ui::Widget& widget) {
  if (!widget.Object().GetAbove<ui::WorldCanvas>()) return widget.ScreenRect();
  const Camera* const camera = Camera::Main();
  if (!camera) return std::nullopt;

  const Mat4& world = widget.Object().WorldMatrix();
  const Vec2 half = widget.Size() / 2.f;
  // The area starts inside out, so the first corner sets both its bounds.
  Rect area{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
  for (const Vec2& corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
    const Vec3 point = camera->WorldToScreen(Vec3{world * Vec4{corner * half, 0, 1}});
    if (point.z <= 0) return std::nullopt;
    area.min = glm::min(area.min, Vec2{point});
    area.max = glm::max(area.max, Vec2{point});
  }
  return area;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

void FadeTowards(ui::Widget& widget, bool seen) {
  // A full fade takes 0.2 s; a frame of 0.05 s moves the opacity by 0.25.
  widget.opacity = Clamp01(widget.opacity + (seen ? 1 : -1) * Clock::FrameTime() / kFadeSeconds);
}

void Declutter::Add(ui::Widget& widget, Rank rank) {
  std::erase_if(entries_, [](const Entry& entry) { return !entry.widget; });
  // Inserting behind equal ranks keeps the list sorted, which OnLateFrame relies on.
  entries_.insert(std::ranges::upper_bound(entries_, rank, {}, &Entry::rank), {widget, rank});
}

void Declutter::OnLateFrame() {
  claims_.clear();
  for (const auto& [widget, rank] : entries_) {
    if (!widget || !IsInSight(*widget)) continue;
    const std::optional<Rect> area = AreaOnScreen(*widget);
    if (!area) continue;
    const Claim claim{*area, rank};
    const bool clear = std::ranges::none_of(
        claims_, [&claim](const Claim& other) { return other.rank < claim.rank && Overlap(other.area, claim.area); });
    if (rank != Rank::Fixed) FadeTowards(*widget, clear);
    // Only clear widgets claim space: a giant's marker faded by the purse does not fade a gift's
    // marker beneath it.
    if (clear) claims_.push_back(claim);
  }
}

}  // namespace brawnik
