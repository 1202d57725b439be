/*
 * Lets the player pick a colour by hue, saturation and brightness. The state is hue_ and shade_,
 * from which Value derives the colour and Draw places both markers. A press chooses the strip or
 * the field, and drags then change only that part's state and raise changed.
 */
#include "platform/ui/color_picker.h"

#include <algorithm>

#include "platform/ui/painter.h"

namespace brawnik::ui {
namespace {

constexpr float kStripHeight = 52, kGap = 26, kMarkerRadius = 24, kFrameWidth = 4;
constexpr int kHueSteps = 6;
constexpr Color kWhite{}, kBlack{0, 0, 0}, kInk = Color::Hex(0x2B2350);

// Each channel is a clamped ramp over six sectors. Hue 0.5 is sector 3, giving (0, 1, 1), and hues
// 0 and 1 both give red, so the strip's ends match.
Color PureHue(float hue) {
  const float sector = hue * kHueSteps;
  return {Clamp01(std::abs(sector - 3) - 1), Clamp01(2 - std::abs(sector - 2)), Clamp01(2 - std::abs(sector - 4))};
}

Rect Grown(const Rect& rect, float by) { return {rect.min - by, rect.max + by}; }

void DrawMarker(Painter& painter, Vec2 centre, Color color) {
  const auto disc = [&](float radius, Color ink) {
    painter.RoundedRect({Grown({centre, centre}, radius), radius}, ink);
  };
  disc(kMarkerRadius, kInk);
  disc(kMarkerRadius - kFrameWidth, kWhite);
  disc(kMarkerRadius - 2.5f * kFrameWidth, color);
}

}  // namespace

Color ColorPicker::Value() const { return Mix(kWhite, PureHue(hue_), shade_.x).Shaded(shade_.y); }

void ColorPicker::SetValue(Color color) {
  const float most = std::max({color.r, color.g, color.b}), range = most - std::min({color.r, color.g, color.b});
  shade_ = {most > 0 ? range / most : 0, most};
  // Returning here keeps the old hue, so the strip's marker stays put.
  if (range == 0) return;  // a grey has no hue
  const float sector = most == color.r   ? (color.g - color.b) / range
                       : most == color.g ? 2 + (color.b - color.r) / range
                                         : 4 + (color.r - color.g) / range;
  // Wraps negative sectors: (1, 0, 0.5) gives -0.5, which becomes a hue of about 0.917.
  hue_ = glm::fract(sector / kHueSteps);
}

Rect ColorPicker::Field() const { return {Bounds().min + Vec2{0, kStripHeight + kGap}, Bounds().max}; }

Rect ColorPicker::Strip() const { return {Bounds().min, {Bounds().max.x, Bounds().min.y + kStripHeight}}; }

void ColorPicker::Draw(Painter& painter) {
  const Rect field = Field(), strip = Strip();
  for (const Rect& part : {field, strip})
    painter.RoundedRect({Grown(part, kFrameWidth), 2 * kFrameWidth, 0, true}, kInk);
  const Color hue = PureHue(hue_), clear = kBlack.WithAlpha(0);
  painter.Gradient(field, {kWhite, hue, hue, kWhite});
  // Darkens towards the edge where shade_.y is 0, over the blend from white to the hue.
  painter.Gradient(field, {kBlack, kBlack, clear, clear});
  // Within a sixth only one channel changes, and linearly, so a plain gradient per sixth is exact.
  for (int step = 0; step < kHueSteps; ++step) {
    const float from = float(step) / kHueSteps, to = float(step + 1) / kHueSteps;
    const Rect part{{Mix(strip.min.x, strip.max.x, from), strip.min.y},
                    {Mix(strip.min.x, strip.max.x, to), strip.max.y}};
    painter.Gradient(part, {PureHue(from), PureHue(to), PureHue(to), PureHue(from)});
  }
  DrawMarker(painter, field.min + field.Size() * shade_, Value());
  DrawMarker(painter, strip.min + strip.Size() * Vec2{hue_, 0.5f}, hue);
}

bool ColorPicker::OnPress(Vec2 point) {
  // Split at the middle of the gap and kept for the whole drag, so straying over the other part
  // does not switch to it.
  onStrip_ = point.y < Strip().max.y + kGap / 2;
  OnDrag(point);
  return true;
}

void ColorPicker::OnDrag(Vec2 point) {
  const Rect part = onStrip_ ? Strip() : Field();
  const Vec2 share = glm::clamp((point - part.min) / part.Size(), 0.f, 1.f);
  if (onStrip_) {
    hue_ = share.x;
  } else {
    shade_ = share;
  }
  changed(Value());
}

}  // namespace brawnik::ui
