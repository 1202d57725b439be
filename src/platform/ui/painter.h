#pragma once

#include <array>
#include <span>
#include <string>

#include "platform/ui/atlas.h"
#include "platform/ui/draw_list.h"

namespace brawnik::ui {

struct TextLayout;

// A colour that runs from the top of a shape to its bottom.
struct Tint {
  Tint(Color plain) : top(plain), bottom(plain) {}
  Tint(Color top, Color bottom) : top(top), bottom(bottom) {}

  Color top, bottom;
};

// What widgets draw with. It takes shapes in the widget's own units and adds them to a draw list.
class Painter {
 public:
  // What a widget inherits from its parent.
  struct Pen {
    glm::mat3 toScreen{1};  // projective, for canvases in the world
    float restScale = 1;    // pixels to a unit when nothing is tweened: decides how large sprites are rasterised
    float opacity = 1;
    bool greyed = false;
    std::optional<Rect> clip;

    void Move(Vec2 offset);
    void Scale(float factor);
    Vec2 ToScreen(Vec2 point) const;
    Rect ScreenBounds(const Rect& rect) const;
  };

  struct Shape {
    Rect rect;
    float radius = 0;
    float blur = 0;
    float shell = 0;  // above 0, what lies deeper than this may be left out, as something opaque will cover it
  };

  // Four corners in order around a quad.
  using Corners = std::array<Vec2, 4>;

  Pen pen;

  // Empties the list for a new frame on a screen of that size.
  void BeginFrame(Vec2 screen);
  void EndFrame();
  // What follows is a canvas of its own, in batches of its own. One that changes often is drawn straight where it can,
  // and, if it is soft as well, into the 3D picture.
  void BeginCanvas(bool changesOften, bool soft);
  const DrawList& List() const { return list_; }
  // These must be on their pages before the list is drawn.
  std::deque<Atlas::NewPicture> TakeNewPictures() { return atlas_.TakeNewPictures(); }

  void RoundedRect(const Shape& shape, const Tint& tint);
  // The share of a disc that runs clockwise from its top.
  void Pie(const Rect& rect, float share, Color color);
  // Colours from the bottom left, counter-clockwise.
  void Gradient(const Rect& rect, const std::array<Color, 4>& colors);
  void Line(std::span<const Vec2> points, float width, Color color);

  // The sprite at a size that suits a box of that many units.
  const Atlas::Region& Sprite(const std::string& name, float units);
  // Has the atlas draw it ahead, over the next frames.
  void PrepareSprite(const std::string& name, float units) { atlas_.Prepare(name, units * pen.restScale); }
  // Draws the `part` of a picture that is stretched over `rect`.
  void Picture(const Atlas::Region& picture, const Rect& rect, const Rect& part, const Tint& tint);
  // Only the frame: the picture's four quarters make corners of that size, and its middle lines the edges.
  void Frame(const Atlas::Region& picture, const Rect& rect, float corner, const Tint& tint);

  // The glyphs grown by `weight` ems and moved by `offset`.
  void Glyphs(const TextLayout& layout, float weight, Vec2 offset, Color color);

 private:
  // The lines that cut a rectangle into nine cells, and the texture coordinates on them.
  struct Slices {
    Corners places, uvs;
    float edgeShare = 1;  // of the depth of the four edge cells, from the outside, that is drawn
  };

  void Clear();
  void PlaceCanvases();
  bool FillsScreen(const Rect& rect) const;
  float PixelsPerUnit() const;
  Pixel Ink(Color color, bool canGrey) const;
  std::array<Pixel, 4> Inks(const Tint& tint, const Rect& whole, const Rect& part, bool canGrey) const;
  void Sliced(const TextureRef& texture, const Slices& slices, Vec2 alphaRamp, const Tint& tint, bool canGrey);
  void Solid(const Rect& rect, const std::array<Pixel, 4>& inks);
  void Quad(const TextureRef& texture, const Corners& places, const Corners& uvs, Vec2 alphaRamp,
            const std::array<Pixel, 4>& inks);

  Atlas atlas_;
  DrawList list_;
  struct Part {
    std::size_t firstBatch;
    bool changesOften, soft;
  };
  std::vector<Part> canvases_;
  Vec2 screen_;
};

}  // namespace brawnik::ui
