#pragma once

#include <functional>
#include <optional>
#include <unordered_set>

#include "platform/render/gl_program.h"
#include "platform/render/gpu.h"
#include "platform/ui/draw_list_changes.h"
#include "platform/ui/painter.h"

namespace brawnik {

// Draws every canvas into a layer of its own, which the screen pass lays over the 3D picture. The layer is kept from
// frame to frame and drawn again only where the UI changed. It owns the atlas, so a run without it rasterises nothing.
class UiPass {
 public:
  explicit UiPass(Gpu& gpu);

  // Collects this frame's quads. Sprites may be rendered from models meanwhile, so call it before any GL state is set.
  void Prepare();
  // Whether what was prepared hides all of the 3D picture.
  bool CoversScreen() const { return painter_.List().coversScreen; }
  // How many rows of pixels at the bottom and at the top of a layer of that size the prepared UI covers with opaque
  // colour from side to side: the 3D picture need not be drawn under them.
  struct Bands {
    int bottom = 0, top = 0;
  };
  Bands OpaqueBands(glm::ivec2 pixels) const;
  // Blends what the prepared UI puts into the 3D picture into the bound framebuffer, which holds that picture at
  // `size` for the whole screen, within `shown`, in its pixels. Call it after the picture's own passes.
  void DrawIntoPicture(glm::ivec2 size, const PixelRect& shown);
  // Brings the layer up to date at that many pixels for the whole screen, with the bands OpaqueBands found for it.
  // `unsteady` names the textures that were drawn into on the GPU since the last frame. Without a 3D picture, what
  // would have gone into it is drawn under the layer. Leaves another framebuffer bound.
  void Refresh(glm::ivec2 pixels, const Bands& bands, const std::function<bool(const Texture&)>& unsteady,
               bool withPicture);
  // A GL texture of the layer's size: the UI, its colours multiplied by its alpha.
  GLuint Layer() const { return layer_->picture; }
  // Whether some of the UI is not in the layer, but must be drawn under it or over it with DrawStraight.
  bool HasStraight(ui::DrawList::Place place) const { return !StraightDraws(place).empty(); }
  // Blends that part into the bound framebuffer. Call it after Refresh, with the screen's viewport.
  void DrawStraight(ui::DrawList::Place place);
  // Rectangles of the layer, in its pixels, that together cover it once.
  struct Regions {
    std::vector<PixelRect> together;    // the layer has something, and nothing is drawn under it
    std::vector<PixelRect> worldAlone;  // all the rest
    std::vector<PixelRect> uiOver;      // what lies under the layer is drawn, and the layer has something
    std::vector<PixelRect> uiAlone;     // the layer is opaque, so nothing under it shows
  };
  const Regions& ScreenRegions() const { return regions_; }

  // Of the last refresh: the share of the layer's pixels that were drawn again.
  float RedrawnShare() const { return redrawnShare_; }

 private:
  struct Picture {
    explicit Picture(glm::ivec2 size);

    glm::ivec2 size;
    GlTextureName picture;
    GlFramebufferName framebuffer;
  };

  // One draw call: a run of one batch's quads.
  struct Draw {
    std::size_t area, batch;
    PixelRect scissor;
    std::size_t firstIndex, indexCount;
  };

  void Plan(const ui::DrawList& list, const std::vector<Rect>& areas, Vec2 screen);
  // Where a batch is drawn this frame: what is meant for the 3D picture goes under the layer when there is none.
  ui::DrawList::Place PlaceOf(const ui::DrawList::Batch& batch) const {
    return batch.place == ui::DrawList::Place::Picture && !withPicture_ ? ui::DrawList::Place::Under : batch.place;
  }
  void PlanStraight(const ui::DrawList& list, Vec2 screen, const Bands& bands);
  const std::vector<Draw>& StraightDraws(ui::DrawList::Place place) const {
    return place == ui::DrawList::Place::Under ? underDraws_ : overDraws_;
  }
  void FindContent(const ui::DrawList& list, Vec2 screen, const Bands& bands);
  // Calls `found` with each rectangle of pixels that a kept quad fills with opaque colour.
  void ForOpaqueRects(const ui::DrawList& list, Vec2 screen, glm::ivec2 pixels,
                      const std::function<void(const PixelRect&)>& found) const;
  void DrawOne(const ui::DrawList& list, const Draw& draw, glm::ivec2 corner, Vec2 screen, const GlGeometry& geometry);
  void Upload(const ui::DrawList& list);

  Gpu& gpu_;
  ui::Painter painter_;
  ui::DrawListChanges changes_;
  std::unordered_set<const Texture*> pastedPages_;
  std::optional<Picture> layer_;
  std::vector<Draw> draws_, underDraws_, overDraws_;
  std::vector<std::uint32_t> indices_;
  std::vector<Rect> quadBounds_;
  Regions regions_;
  bool withPicture_ = false;
  float redrawnShare_ = 0;
  GlProgram textured_{"ui", "#define TEXTURED"};
  GlProgram flat_{"ui"};
  GlGeometry geometry_;
  // Only the quads that go into the 3D picture, which is drawn before the layer's quads are handed over.
  GlGeometry pictureGeometry_;
};

}  // namespace brawnik
