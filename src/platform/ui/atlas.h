#pragma once

#include <deque>
#include <future>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/scene/texture.h"
#include "platform/ui/font.h"

namespace brawnik::ui {

// Packs sprites, glyphs and the one round corner into shared pages as they are first drawn, so that a whole screen
// is drawn from one texture. The pages are on the GPU only: the renderer takes what is new and puts it there.
class Atlas {
 public:
  // A picture's place on a page. An empty picture has no page.
  struct Region {
    TextureRef page;
    Rect uv;  // min is the picture's bottom left
    Vec2 pixels;
  };
  struct Glyph {
    Region region;
    Rect bounds;  // in ems from the pen
  };
  struct NewPicture {
    TextureRef page;
    glm::ivec2 topLeft;
    Texture picture;
  };

  // The corner is a quarter cone: its alpha falls evenly from 1 at uv.min to this at the arc through uv.max's sides.
  static constexpr float kCornerRimAlpha = 0.1f;

  Atlas();

  const Region& Corner() const { return corner_; }
  // At least that many pixels along its longer side, up to a limit.
  const Region& Sprite(const std::string& name, float pixels);
  const Glyph& GlyphOf(Font::GlyphId id);
  // Asks for a sprite ahead of its first use, as Sprite would, so that it is drawn by then (see PrepareNext).
  void Prepare(const std::string& name, float pixels);
  // A glyph takes milliseconds to draw, and a sprite more. Called once a frame, this draws the next sprite asked for
  // ahead, or else the next letter of ASCII, so that no later screen stalls on its new pictures. A sprite that may be
  // drawn on any thread is drawn on another one, while the frames go on.
  void PrepareNext();
  // Frees the sprites too large for a page that are no longer drawn. Call it after a frame has asked for its own.
  void DropIdleSprites();
  std::deque<NewPicture> TakeNewPictures() { return std::exchange(newPictures_, {}); }

 private:
  struct Shelf {
    TextureRef page;
    int top, height, used;
  };

  using SpriteKey = std::pair<std::string, int>;
  struct Drawing {
    SpriteKey sprite;
    std::future<Texture> picture;
  };

  Region Pack(Texture picture);
  void Keep(const SpriteKey& sprite, Texture picture);
  bool IsDrawn(const SpriteKey& sprite) const;
  void PrepareNextSprite();
  Shelf& ShelfFor(int width, int height);

  std::vector<Shelf> shelves_;
  std::deque<NewPicture> newPictures_;
  Region corner_;
  char32_t nextGlyph_ = '!';
  std::deque<SpriteKey> wanted_;
  std::optional<Drawing> drawing_;  // elsewhere
  std::unordered_map<std::string, std::map<int, Region>> sprites_;
  std::map<std::pair<std::string, int>, double> largeSpritesDrawn_;
  struct GlyphHash {
    std::size_t operator()(Font::GlyphId id) const {
      return std::hash<std::uint64_t>{}(std::uint64_t{id.face} << 32 | id.index);
    }
  };
  std::unordered_map<Font::GlyphId, Glyph, GlyphHash> glyphs_;
};

}  // namespace brawnik::ui
