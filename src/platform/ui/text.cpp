#include "platform/ui/text.h"

#include "platform/runtime/runtime.h"
#include "platform/ui/font.h"
#include "platform/ui/painter.h"

namespace brawnik::ui {
namespace {

// In ems. The face's own bold is a little light for a toy world.
constexpr float kExtraWeight = 0.018f;

}  // namespace

const TextLayout& Text::Layout() {
  Font& font = Service<Font>();
  if (!shaping_ || shaping_->text != text) {
    shaping_ = {text, ShapeText(font, text)};
    setting_.reset();
  }
  if (!setting_ || setting_->format != format || setting_->box != Size()) {
    setting_ = {format, Size(), LayOutText(font, shaping_->shaped, format, Size())};
  }
  return setting_->layout;
}

void Text::Draw(Painter& painter) {
  if (text.empty() || color.a <= 0) return;
  const TextLayout& layout = Layout();
  const float outlined = kExtraWeight + outline.width / format.size;
  // What lies under the letters fades sooner than they do, or it would show through and darken them.
  const float seen = color.a * painter.pen.opacity;
  const auto under = [&](Color layer) { return Faded(layer.WithAlpha(layer.a * seen * seen)); };
  if (shadow.offset != Vec2{}) {
    painter.Glyphs(layout, outlined, shadow.offset * (layout.size / format.size), under(shadow.color));
  }
  if (outline.width > 0) painter.Glyphs(layout, outlined, {}, under(outline.color));
  painter.Glyphs(layout, kExtraWeight, {}, color);
}

}  // namespace brawnik::ui
