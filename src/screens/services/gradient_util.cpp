/*
 * Blends gradients and bakes them into a strip of pixels. Both Lerp overloads first collect the
 * key times, then let LerpAt sample the two gradients at each of them.
 */
#include "screens/services/gradient_util.h"

#include <algorithm>

namespace brawnik {
namespace {

template <class Keys>
void CollectTimes(const Keys& keys, std::vector<float>& times) {
  for (const auto& key : keys) {
    if (std::ranges::find(times, key.time) == times.end()) times.push_back(key.time);
  }
}

Gradient LerpAt(const std::vector<float>& times, const Gradient& a, const Gradient& b, float t) {
  Gradient result;
  for (const float time : times) {
    // With t clamped, 1.3 gives the colours of b rather than something beyond them.
    const Color color = Mix(a.At(time), b.At(time), Clamp01(t));
    result.colorStops.push_back({time, color});
    result.alphaStops.push_back({time, color.a});
  }
  return result;
}

}  // namespace

TextureRef GradientUtil::GradientToTexture(const Gradient& gradient) {
  const auto texture = std::make_shared<Texture>(256, 1);
  // Dividing by 255 and not 256 makes pixel 0 sample time 0 and pixel 255 exactly time 1.
  for (int x = 0; x < 256; ++x) texture->At(x, 0) = Pixel::From(gradient.At(static_cast<float>(x) / 255));
  return texture;
}

Gradient GradientUtil::Lerp(const Gradient& a, const Gradient& b, float t, bool noAlpha, bool noColor) {
  std::vector<float> times;
  // The flags leave out key times, not channels: with noAlpha the alpha is still blended, but
  // sampled only at the colour keys.
  if (!noColor) {
    CollectTimes(a.colorStops, times);
    CollectTimes(b.colorStops, times);
  }
  if (!noAlpha) {
    CollectTimes(a.alphaStops, times);
    CollectTimes(b.alphaStops, times);
  }
  return LerpAt(times, a, b, t);
}

Gradient GradientUtil::Lerp(const std::vector<Gradient>& gradients, float t) {
  std::vector<float> times;
  for (const Gradient& gradient : gradients) CollectTimes(gradient.colorStops, times);
  for (const Gradient& gradient : gradients) CollectTimes(gradient.alphaStops, times);
  // at() throws std::out_of_range when there are fewer than two gradients.
  return LerpAt(times, gradients.at(0), gradients.at(1), t);
}

}  // namespace brawnik
