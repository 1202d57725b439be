#include "platform/ui/atlas.h"

#include <algorithm>
#include <array>
#include <chrono>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/runtime/runtime.h"
#include "platform/ui/font.h"
#include "platform/ui/sprite_library.h"

namespace brawnik::ui {
namespace {

// The first page holds the glyphs and the whole HUD; later ones take what the shop adds.
constexpr int kFirstPageSize = 1536, kLaterPageSize = 768;
// Larger pictures get textures of their own. They would soon fill the first page, and once the glyphs are spread over
// two pages, every other letter is a draw call.
constexpr int kLargestOnPage = 256;
// The very largest are not kept at all, so that the loading screen's are gone before the game's pictures come.
constexpr int kLargestKept = 384;
constexpr double kLargeSpritesKeptSeconds = 5;
// A large sprite drawn ahead waits this long for its first use, and is then kept as any other.
constexpr double kPreparedSpritesKeptSeconds = 30;
constexpr int kCornerRadius = 64;
// Close enough together that no sprite is shrunk so far that it needs mipmaps. A picture of 768 is 2.4 MB, and one a
// little over 512 (the boost offer's rays) takes 1.6 MB at 640.
constexpr std::array kSpriteSizes{32, 48, 64, 96, 128, 192, 256, 384, 512, 640, 768};

int SizeFor(float pixels) { return *std::lower_bound(kSpriteSizes.begin(), kSpriteSizes.end() - 1, pixels); }

TextureRef NewPage(int width, int height) { return std::make_shared<Texture>(Texture::OnGpuOnly(width, height)); }

Texture DrawCorner() {
  Texture corner(kCornerRadius + 1, kCornerRadius + 1);
  for (int y = 0; y <= kCornerRadius; ++y) {
    for (int x = 0; x <= kCornerRadius; ++x) {
      const float distance = glm::length(Vec2(x, kCornerRadius - y)) / kCornerRadius;
      corner.At(x, y) = Pixel::From(Color{}.WithAlpha(Mix(1.f, Atlas::kCornerRimAlpha, distance)));
    }
  }
  return corner;
}

// Smoothing mixes in the colour of clear pixels, so those along an edge take their neighbour's.
void BleedIntoClearPixels(Texture& picture) {
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.At(x, y).a != 0) continue;
      for (const Pixel& beside :
           {picture.At(std::max(x - 1, 0), y), picture.At(std::min(x + 1, picture.Width() - 1), y),
            picture.At(x, std::max(y - 1, 0)), picture.At(x, std::min(y + 1, picture.Height() - 1))}) {
        if (beside.a != 0) picture.At(x, y) = {beside.r, beside.g, beside.b, 0};
      }
    }
  }
}

Texture DrawSprite(const SpriteLibrary::Maker& maker, int pixels) {
  Texture picture = maker(pixels);
  BleedIntoClearPixels(picture);
  return picture;
}

// The other thread has a heap of its own, which would otherwise keep what the drawing needed for a while.
Texture DrawSpriteElsewhere(const SpriteLibrary::Maker& maker, int pixels) {
  Texture picture = DrawSprite(maker, pixels);
#ifdef __GLIBC__
  malloc_trim(0);
#endif
  return picture;
}

// Repeats the outermost pixels once, so that smoothing never reaches the next picture on the page.
Texture WithBorder(const Texture& picture) {
  Texture bordered(picture.Width() + 2, picture.Height() + 2);
  for (int y = 0; y < bordered.Height(); ++y) {
    for (int x = 0; x < bordered.Width(); ++x) {
      bordered.At(x, y) =
          picture.At(std::clamp(x - 1, 0, picture.Width() - 1), std::clamp(y - 1, 0, picture.Height() - 1));
    }
  }
  return bordered;
}

}  // namespace

Atlas::Atlas() : corner_(Pack(DrawCorner())) {
  const Vec2 halfPixel = Vec2{0.5f, -0.5f} / Vec2(kFirstPageSize);
  corner_.uv = {corner_.uv.min + halfPixel, corner_.uv.max - halfPixel};
}

const Atlas::Region& Atlas::Sprite(const std::string& name, float pixels) {
  const int size = SizeFor(pixels);
  const auto [sprite, isNew] = sprites_[name].try_emplace(size);
  if (isNew) {
    if (drawing_ && drawing_->sprite == SpriteKey{name, size}) {
      sprite->second = Pack(std::exchange(drawing_, std::nullopt)->picture.get());
    } else {
      sprite->second = Pack(DrawSprite(Service<SpriteLibrary>().MakerOf(name), size));
    }
  }
  if (size > kLargestOnPage) largeSpritesDrawn_[{name, size}] = Clock::RealTime();
  return sprite->second;
}

void Atlas::Prepare(const std::string& name, float pixels) {
  const SpriteKey sprite{name, SizeFor(pixels)};
  if (!IsDrawn(sprite) && std::ranges::find(wanted_, sprite) == wanted_.end()) wanted_.push_back(sprite);
}

bool Atlas::IsDrawn(const SpriteKey& sprite) const {
  const auto sizes = sprites_.find(sprite.first);
  return sizes != sprites_.end() && sizes->second.contains(sprite.second);
}

void Atlas::Keep(const SpriteKey& sprite, Texture picture) {
  const auto [kept, isNew] = sprites_[sprite.first].try_emplace(sprite.second);
  if (!isNew) return;
  kept->second = Pack(std::move(picture));
  const double keptSeconds = sprite.second > kLargestKept ? 0 : kLargeSpritesKeptSeconds;
  if (sprite.second > kLargestOnPage)
    largeSpritesDrawn_[sprite] = Clock::RealTime() + kPreparedSpritesKeptSeconds - keptSeconds;
}

void Atlas::PrepareNext() {
  if (drawing_ && drawing_->picture.wait_for(std::chrono::seconds{0}) == std::future_status::ready) {
    Drawing done = std::move(*std::exchange(drawing_, std::nullopt));
    try {
      Keep(done.sprite, done.picture.get());
    } catch (const std::exception&) {
      // Left to be drawn again when it is first asked for, which then reports what is wrong with it.
    }
  }
  while (!wanted_.empty()) {
    const SpriteKey sprite = wanted_.front();
    if (IsDrawn(sprite) || (drawing_ && drawing_->sprite == sprite)) {
      wanted_.pop_front();
      continue;
    }
    const SpriteLibrary& library = Service<SpriteLibrary>();
    if (!library.DrawsOnAnyThread(sprite.first)) {
      wanted_.pop_front();
      try {
        return Keep(sprite, DrawSprite(library.MakerOf(sprite.first), sprite.second));
      } catch (const std::exception&) {
        return;  // drawn again when it is first asked for, which then reports what is wrong with it
      }
    }
    if (drawing_) break;
    wanted_.pop_front();
    drawing_ = Drawing{
        sprite, std::async(std::launch::async, DrawSpriteElsewhere, library.MakerOf(sprite.first), sprite.second)};
  }
  if (nextGlyph_ <= '~') GlyphOf({0, Service<Font>().MainGlyph(nextGlyph_++)});
}

const Atlas::Glyph& Atlas::GlyphOf(Font::GlyphId id) {
  const auto [glyph, isNew] = glyphs_.try_emplace(id);
  if (isNew) {
    const Font::Field field = Service<Font>().DrawField(id);
    glyph->second = {Pack(field.picture), field.bounds};
  }
  return glyph->second;
}

void Atlas::DropIdleSprites() {
  std::erase_if(largeSpritesDrawn_, [this](const auto& entry) {
    const auto& [sprite, lastDrawn] = entry;
    const double keptSeconds = sprite.second > kLargestKept ? 0 : kLargeSpritesKeptSeconds;
    return Clock::RealTime() - lastDrawn > keptSeconds && sprites_[sprite.first].erase(sprite.second);
  });
}

Atlas::Region Atlas::Pack(Texture picture) {
  if (picture.Area().Empty()) return {};
  const Vec2 pixels(picture.Width(), picture.Height());
  if (std::max(pixels.x, pixels.y) > kLargestOnPage) {
    const TextureRef page = NewPage(picture.Width(), picture.Height());
    newPictures_.push_back({page, {0, 0}, std::move(picture)});
    return {page, {{0, 1}, {1, 0}}, pixels};
  }

  const Texture bordered = WithBorder(picture);
  Shelf& shelf = ShelfFor(bordered.Width(), bordered.Height());
  newPictures_.push_back({shelf.page, {shelf.used, shelf.top}, bordered});
  const Vec2 bottomLeft(shelf.used + 1, shelf.top + 1 + pixels.y);
  shelf.used += bordered.Width();
  const Vec2 pageSize(shelf.page->Width());
  return {shelf.page, {bottomLeft / pageSize, (bottomLeft + Vec2{pixels.x, -pixels.y}) / pageSize}, pixels};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  for (Shelf& shelf : shelves_) {
    if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.used + width <= shelf.page->Width()) {
      return shelf;
    }
  }
  if (shelves_.empty()) return shelves_.emplace_back(Shelf{NewPage(kFirstPageSize, kFirstPageSize), 0, height, 0});
  const Shelf last = shelves_.back();
  const int top = last.top + last.height;
  if (top + height <= last.page->Height()) return shelves_.emplace_back(Shelf{last.page, top, height, 0});
  return shelves_.emplace_back(Shelf{NewPage(kLaterPageSize, kLaterPageSize), 0, height, 0});
}

}  // namespace brawnik::ui
