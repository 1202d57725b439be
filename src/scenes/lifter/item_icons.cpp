/*
 * Registers a drawing callback for each model file in the two folders. When a callback runs, it
 * builds the model's mesh, renders it from the folder's direction at the requested size and adds a
 * dark outline. The outline's width is a share of that size, so it looks alike on small and large
 * icons.
 */
#include "scenes/lifter/item_icons.h"

#include <algorithm>

#include "platform/model/model_library.h"
#include "platform/render/model_preview.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/assets.h"
#include "platform/ui/sprite_library.h"
#include "scenes/kit/palette.h"

namespace brawnik {
namespace {

constexpr float kOutlineShare = 0.024f;  // of the icon's side
constexpr int kOutlineDirections = 12;
constexpr float kDetail = 1.4f;

struct IconView {
  const char* folder;
  Vec3 direction;
};

// A hat is seen from higher up and farther round, or its brim would be a line.
const IconView kViews[] = {{"objects", {-0.27f, -0.26f, -1}}, {"hats", {-0.5f, -0.45f, -1}}};

// The dark edge that the drawn icons have too, and that lets a white model stand on a white tile.
Texture Outlined(const Texture& picture, float width) {
  std::vector<glm::ivec2> offsets;
  for (int i = 0; i < kOutlineDirections; ++i) {
    const float angle = glm::radians(360.f * i / kOutlineDirections);
    // The half reach fills the gap between the shape and the outer ring. At 128 pixels the width
    // is about 3.07, so the direction at 0 degrees gives offsets of 3 and 2 pixels.
    for (const float reach : {width, width / 2}) {
      offsets.emplace_back(glm::round(Vec2{std::cos(angle), std::sin(angle)} * reach));
    }
  }
  const int right = picture.Width() - 1, bottom = picture.Height() - 1;
  Texture outlined = picture;
  for (int y = 0; y <= bottom; ++y) {
    for (int x = 0; x <= right; ++x) {
      const Color own = picture.At(x, y).ToColor();
      // The outline shows only where the picture lets something through, so opaque pixels stay as
      // they are.
      if (own.a == 1) continue;
      std::uint8_t cover = picture.At(x, y).a;
      for (const glm::ivec2& offset : offsets) {
        // Reads from `picture` and not from `outlined`, or the edge would spread from pixel to
        // pixel. Clamping keeps the samples inside the picture.
        cover = std::max(cover, picture.At(std::clamp(x + offset.x, 0, right), std::clamp(y + offset.y, 0, bottom)).a);
      }
      // A clear pixel near the shape becomes plain ink with its strongest neighbour's alpha; far
      // from the shape that alpha is 0, and it stays clear.
      outlined.At(x, y) = Pixel::From(Mix(palette::kInk, own, own.a).WithAlpha(cover / 255.f));
    }
  }
  return outlined;
}

Texture DrawIcon(const std::string& model, Vec3 direction, int pixels) {
  const PreviewOptions options{
      .width = pixels, .height = pixels, .direction = direction, .padding = kOutlineShare + 0.015f};
  const MeshRef mesh = Service<ModelLibrary>().Build(model, kDetail);
  return Outlined(RenderPreview(mesh, {.gloss = 0.2f}, options), pixels * kOutlineShare);
}

}  // namespace

void RegisterItemIcons() {
  for (const auto& [folder, direction] : kViews) {
    for (const std::string& file : ListAssets(std::string{"models/"} + folder, ".json")) {
      const std::string model = folder + ("/" + std::filesystem::path{file}.stem().string());
      // Captured by value, because the callback runs after the loop's variables are gone.
      Service<ui::SpriteLibrary>().Register(
          model, [model, direction](int pixels) { return DrawIcon(model, direction, pixels); });
    }
  }
}

}  // namespace brawnik
