#pragma once

#include <vector>

#include "platform/scene/gradient.h"
#include "platform/scene/texture.h"

namespace brawnik {

struct GradientUtil {
  // 256 pixels by 1.
  static TextureRef GradientToTexture(const Gradient& gradient);

  // The gradient `t` of the way from `a` to `b`, with a key wherever either has one of the kinds not left out.
  static Gradient Lerp(const Gradient& a, const Gradient& b, float t, bool noAlpha = false, bool noColor = false);
  static Gradient LerpNoAlpha(const Gradient& a, const Gradient& b, float t) { return Lerp(a, b, t, true, false); }
  static Gradient LerpNoColor(const Gradient& a, const Gradient& b, float t) { return Lerp(a, b, t, false, true); }
  // Between the first two, with a key wherever any of them has one.
  static Gradient Lerp(const std::vector<Gradient>& gradients, float t);
};

}  // namespace brawnik
