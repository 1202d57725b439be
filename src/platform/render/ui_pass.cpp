/*
 * Draws the UI's list of quads by way of a layer that is kept from frame to frame, and in part
 * straight into the 3D picture or onto the screen. Prepare paints the list that all the rest read,
 * so it comes first in a frame. Refresh then redraws the layer where the list has changed, plans
 * the straight draws and sorts the screen into regions. DrawStraight depends on the plan and the
 * indices that Refresh left, while DrawIntoPicture has buffers of its own and needs only the list.
 */
#include "platform/render/ui_pass.h"

#include <algorithm>

#include "platform/device/display.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/canvases.h"

namespace brawnik {
namespace {

using Vertex = ui::DrawList::Vertex;

// The corners run round the quad, and the two triangles share the diagonal from 0 to 2.
constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

// The layer may have more pixels than the screen has points. Rounds outward, so that no touched pixel is left out.
PixelRect ToPixels(const Rect& rect, Vec2 screen, glm::ivec2 pixels) {
  // With two pixels to a point, a side from 10.3 to 20.2 spans 20.6 to 40.4 and becomes pixels 20
  // to 41, a width of 21.
  const Vec2 scale = Vec2(pixels) / screen;
  const glm::ivec2 low = glm::clamp(glm::ivec2{glm::floor(rect.min * scale)}, glm::ivec2{0}, pixels);
  const glm::ivec2 high = glm::clamp(glm::ivec2{glm::ceil(rect.max * scale)}, glm::ivec2{0}, pixels);
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The points of the screen that whole pixels of the layer cover.
Rect ToPoints(const PixelRect& rect, Vec2 screen, glm::ivec2 pixels) {
  const Vec2 scale = screen / Vec2(pixels);
  return {Vec2{rect.x, rect.y} * scale, Vec2{rect.x + rect.width, rect.y + rect.height} * scale};
}

// A clip keeps the pixels whose centres it holds.
PixelRect ClipToPixels(const Rect& clip, Vec2 screen, glm::ivec2 pixels) {
  // Rounding an edge decides by the centre: a clip that starts at 10.4 keeps pixel 10, whose
  // centre is 10.5, and one that starts at 10.6 does not. A clip turned inside out ends with no
  // size.
  const auto toPixel = [&](Vec2 point) {
    return glm::ivec2{glm::round(glm::clamp(point / screen, 0.f, 1.f) * Vec2(pixels))};
  };
  const glm::ivec2 corner = toPixel(clip.min), size = glm::max(toPixel(clip.max) - corner, 0);
  return {corner.x, corner.y, size.x, size.y};
}

// The pixels wholly inside: their centres are inside, so rasterising fills them all.
PixelRect InnerPixels(const Rect& rect, Vec2 screen, glm::ivec2 pixels) {
  // Rounds inward, the reverse of ToPixels: 20.6 to 40.4 becomes 21 to 40. A sliver from 20.2 to
  // 20.8 would come out at -1 wide, hence the floor of 0.
  const Vec2 scale = Vec2(pixels) / screen;
  const glm::ivec2 low = glm::clamp(glm::ivec2{glm::ceil(rect.min * scale)}, glm::ivec2{0}, pixels);
  const glm::ivec2 high = glm::clamp(glm::ivec2{glm::floor(rect.max * scale)}, glm::ivec2{0}, pixels);
  return {low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0)};
}

// Whether the quad's sides follow the axes, as an upright rectangle's do.
bool Upright(const ui::DrawList& list, std::size_t quad) {
  // The two cases are the two ways the corners can start round the quad. The comparison is exact,
  // so a quad that is off by a hair counts as turned, which costs some drawing but hides nothing.
  const auto at = [&](std::size_t corner) { return list.vertices[quad * 4 + corner].position; };
  return (at(0).y == at(1).y && at(2).y == at(3).y && at(0).x == at(3).x && at(1).x == at(2).x) ||
         (at(0).x == at(1).x && at(2).x == at(3).x && at(0).y == at(3).y && at(1).y == at(2).y);
}

constexpr int kCell = 32;

}  // namespace

// The storage cannot be resized once made, so a new size takes a new Picture. The constructor
// leaves its framebuffer bound.
UiPass::Picture::Picture(glm::ivec2 size) : size(size) {
  glBindTexture(GL_TEXTURE_2D, picture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
}

// Both geometries have the same vertex layout, so DrawOne can use either with the same programs.
UiPass::UiPass(Gpu& gpu) : gpu_(gpu) {
  for (GlGeometry* geometry : {&geometry_, &pictureGeometry_}) {
    geometry->AddStream(sizeof(Vertex), {{0, 2, offsetof(Vertex, position)},
                                         {1, 2, offsetof(Vertex, uv)},
                                         {2, 2, offsetof(Vertex, alphaRamp)},
                                         {3, 4, offsetof(Vertex, color), GlAttribute::Type::UnitByte}});
  }
}

// Painting comes before the new pictures are taken, so that those it adds reach their pages in
// this frame. The pages pasted into are remembered until the next call, because a quad can look
// different through its page while the list stays the same.
void UiPass::Prepare() {
  Service<ui::Canvases>().Paint(painter_);
  gpu_.DropOrphans();
  pastedPages_.clear();
  for (const auto& [page, topLeft, picture] : painter_.TakeNewPictures()) {
    gpu_.BindTexture(page).Paste(picture, topLeft);
    pastedPages_.insert(page.get());
  }
}

// Draws into whatever framebuffer and viewport are set. The picture may differ in size from the
// layer, so clips are worked out against `size`.
void UiPass::DrawIntoPicture(glm::ivec2 size, const PixelRect& shown) {
  const ui::DrawList& list = painter_.List();
  const Vec2 screen = Service<Display>().Size();
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Draw> draws;
  std::size_t firstQuad = 0;
  for (std::size_t batchIndex = 0; batchIndex < list.batches.size(); ++batchIndex) {
    const ui::DrawList::Batch& batch = list.batches[batchIndex];
    // Moves the count on before any batch is skipped, as batches hold no position of their own:
    // after batches of 3 and 2 quads the next starts at quad 5.
    const std::size_t first = std::exchange(firstQuad, firstQuad + batch.quads);
    if (batch.place != ui::DrawList::Place::Picture) continue;
    // DrawOne replaces the scissor that the caller set, so each draw must carry the limit to the
    // shown rows itself.
    const PixelRect scissor = batch.clip ? shown.ClippedTo(ClipToPixels(*batch.clip, screen, size)) : shown;
    if (scissor.Empty()) continue;
    const std::size_t firstIndex = indices.size();
    for (std::size_t quad = first; quad < first + batch.quads; ++quad) {
      const auto corner = static_cast<std::uint32_t>(vertices.size());
      // The quads are copied and numbered afresh: if quad 7 of the list is the first one taken,
      // its corners become vertices 0 to 3.
      vertices.insert(vertices.end(), list.vertices.begin() + static_cast<std::ptrdiff_t>(quad * 4),
                      list.vertices.begin() + static_cast<std::ptrdiff_t>(quad * 4 + 4));
      for (const std::uint32_t index : kQuadIndices) indices.push_back(corner + index);
    }
    draws.push_back({0, batchIndex, scissor, firstIndex, indices.size() - firstIndex});
  }
  if (draws.empty()) return;
  pictureGeometry_.SetVertices(vertices);
  pictureGeometry_.SetIndices(indices);
  glEnable(GL_SCISSOR_TEST);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const Draw& draw : draws) DrawOne(list, draw, {0, 0}, screen, pictureGeometry_);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
}

void UiPass::Refresh(glm::ivec2 pixels, const Bands& bands, const std::function<bool(const Texture&)>& unsteady,
                     bool withPicture) {
  withPicture_ = withPicture;
  // A new layer holds none of the earlier drawing, so the record of what was drawn before no
  // longer applies.
  if (!layer_ || layer_->size != pixels) {
    layer_.emplace(pixels);
    changes_.Forget();
  }
  const ui::DrawList& list = painter_.List();
  const Vec2 screen = Service<Display>().Size();
  // A texture counts as changed if something was pasted into it in this frame or if the caller
  // calls it unsteady. The caller may pass an empty function.
  const std::vector<Rect> areas = changes_.Compare(list, screen, [&](const Texture& texture) {
    return pastedPages_.contains(&texture) || (unsteady && unsteady(texture));
  });
  glBindFramebuffer(GL_FRAMEBUFFER, layer_->framebuffer);
  glViewport(0, 0, pixels.x, pixels.y);
  // The order matters: Plan clears the indices and works out the quads' bounds, PlanStraight
  // appends to those indices, and FindContent reads those bounds. The upload follows, as it sends
  // the indices of all the draws together.
  Plan(list, areas, screen);
  PlanStraight(list, screen, bands);
  FindContent(list, screen, bands);
  if (!draws_.empty() || !underDraws_.empty() || !overDraws_.empty()) Upload(list);

  glEnable(GL_SCISSOR_TEST);
  // Colours are weighted by alpha while alpha itself is added whole, which leaves the cleared
  // layer with multiplied colours: white at alpha 0.5 over nothing is stored as 0.5 in all four
  // channels. The screen pass relies on that when it blends with GL_ONE.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(0, 0, 0, 0);
  // Areas may overlap, so each is cleared just before it is drawn.
  std::int64_t redrawn = 0;
  // Plan lists the draws area by area and skips empty areas by the same test as here, so one
  // iterator passes over them all in step.
  auto draw = draws_.begin();
  for (std::size_t area = 0; area < areas.size(); ++area) {
    const PixelRect inPixels = ToPixels(areas[area], screen, pixels);
    if (inPixels.Empty()) continue;
    redrawn += std::int64_t{inPixels.width} * inPixels.height;
    glScissor(inPixels.x, inPixels.y, inPixels.width, inPixels.height);
    glClear(GL_COLOR_BUFFER_BIT);
    for (; draw != draws_.end() && draw->area == area; ++draw) DrawOne(list, *draw, {0, 0}, screen, geometry_);
  }
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  // Overlapping areas are counted more than once, so the share can exceed 1.
  redrawnShare_ = static_cast<float>(redrawn) / (static_cast<float>(pixels.x) * pixels.y);
}

// The scissors were planned from the layer's corner, so the viewport's is added: on a screen that
// starts at x = 100, a scissor at 20 moves to 120. The viewport must have the layer's size. Call
// it after Refresh and before the next Prepare, since the draws point into the current list.
void UiPass::DrawStraight(ui::DrawList::Place place) {
  glm::ivec4 viewport;
  glGetIntegerv(GL_VIEWPORT, &viewport.x);
  const Vec2 screen = Service<Display>().Size();
  glEnable(GL_SCISSOR_TEST);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const Draw& draw : StraightDraws(place)) {
    DrawOne(painter_.List(), draw, {viewport.x, viewport.y}, screen, geometry_);
  }
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
}

// The caller enables the scissor test and sets the blend function beforehand. Blending is switched
// either way for each draw, so the caller also turns it off at the end.
void UiPass::DrawOne(const ui::DrawList& list, const Draw& draw, glm::ivec2 corner, Vec2 screen,
                     const GlGeometry& geometry) {
  const ui::DrawList::Batch& batch = list.batches[draw.batch];
  const GlProgram& program = batch.texture ? textured_ : flat_;
  program.Use();
  program.Set("screen", screen);
  if (batch.texture) gpu_.BindTexture(batch.texture);
  Switch(GL_BLEND, !batch.opaque);
  glScissor(corner.x + draw.scissor.x, corner.y + draw.scissor.y, draw.scissor.width, draw.scissor.height);
  gpu_.Draw(geometry, draw.firstIndex, draw.indexCount);
}

// For each area, every quad that reaches into it is drawn again, in the list's order, and none beyond it: a software
// renderer pays for each triangle that it is handed, even one that its scissor throws away. The area is cleared out to
// whole pixels, and a quad that ends short of it may still hold the centre of one of them, so it is those pixels that
// a quad must reach.
void UiPass::Plan(const ui::DrawList& list, const std::vector<Rect>& areas, Vec2 screen) {
  draws_.clear();
  indices_.clear();
  std::vector<Rect>& quadBounds = quadBounds_;
  // Filled even when no area has changed, because FindContent needs the bounds on every Refresh.
  quadBounds.resize(list.vertices.size() / 4);
  for (std::size_t quad = 0; quad < quadBounds.size(); ++quad) quadBounds[quad] = list.QuadBounds(quad);
  for (std::size_t areaIndex = 0; areaIndex < areas.size(); ++areaIndex) {
    const PixelRect inPixels = ToPixels(areas[areaIndex], screen, layer_->size);
    if (inPixels.Empty()) continue;
    // At one pixel to a point, an area that starts at 10.8 is cleared from pixel 10. A quad that
    // ends at 10.6 holds that pixel's centre and would vanish from it if it were measured against
    // 10.8.
    const Rect area = ToPoints(inPixels, screen, layer_->size);
    std::size_t firstQuad = 0;
    for (std::size_t batchIndex = 0; batchIndex < list.batches.size(); ++batchIndex) {
      const ui::DrawList::Batch& batch = list.batches[batchIndex];
      const std::size_t first = std::exchange(firstQuad, firstQuad + batch.quads);
      if (batch.place != ui::DrawList::Place::Kept) continue;
      PixelRect scissor = inPixels;
      if (batch.clip) scissor = scissor.ClippedTo(ClipToPixels(*batch.clip, screen, layer_->size));
      if (scissor.Empty()) continue;
      const std::size_t firstIndex = indices_.size();
      for (std::size_t quad = first; quad < first + batch.quads; ++quad) {
        const Rect& bounds = quadBounds[quad];
        // A quad that merely touches the area's edge is kept: at worst that costs two triangles.
        if (bounds.max.x < area.min.x || bounds.min.x > area.max.x || bounds.max.y < area.min.y ||
            bounds.min.y > area.max.y)
          continue;
        for (const std::uint32_t corner : kQuadIndices)
          indices_.push_back(static_cast<std::uint32_t>(quad * 4) + corner);
      }
      // The quads left out have no indices, so those that remain in a batch are still one unbroken
      // range and one draw.
      if (indices_.size() > firstIndex)
        draws_.push_back({areaIndex, batchIndex, scissor, firstIndex, indices_.size() - firstIndex});
    }
  }
}

// What is drawn straight is drawn whole, each batch in one call; what is drawn under the layer leaves out the bands
// that the layer hides.
void UiPass::PlanStraight(const ui::DrawList& list, Vec2 screen, const Bands& bands) {
  underDraws_.clear();
  overDraws_.clear();
  const PixelRect whole{0, 0, layer_->size.x, layer_->size.y};
  // With 1080 rows and bands of 100 and 60, this is 920 rows from row 100 up. OpaqueBands does not
  // let the bands overlap, so the height cannot fall below 0.
  const PixelRect unhidden{0, bands.bottom, layer_->size.x, layer_->size.y - bands.bottom - bands.top};
  std::size_t firstQuad = 0;
  for (std::size_t batchIndex = 0; batchIndex < list.batches.size(); ++batchIndex) {
    const ui::DrawList::Batch& batch = list.batches[batchIndex];
    const std::size_t first = std::exchange(firstQuad, firstQuad + batch.quads);
    const ui::DrawList::Place place = PlaceOf(batch);
    if (place == ui::DrawList::Place::Kept || place == ui::DrawList::Place::Picture) continue;
    const PixelRect& within = place == ui::DrawList::Place::Under ? unhidden : whole;
    const PixelRect scissor = batch.clip ? within.ClippedTo(ClipToPixels(*batch.clip, screen, layer_->size)) : within;
    if (scissor.Empty()) continue;
    const std::size_t firstIndex = indices_.size();
    for (std::size_t quad = first; quad < first + batch.quads; ++quad) {
      for (const std::uint32_t corner : kQuadIndices) indices_.push_back(static_cast<std::uint32_t>(quad * 4) + corner);
    }
    (place == ui::DrawList::Place::Under ? underDraws_ : overDraws_)
        .push_back({0, batchIndex, scissor, firstIndex, indices_.size() - firstIndex});
  }
}

// Walks the batches and the opaque quads side by side without turning back, which needs
// opaqueQuads in ascending order.
void UiPass::ForOpaqueRects(const ui::DrawList& list, Vec2 screen, glm::ivec2 pixels,
                            const std::function<void(const PixelRect&)>& found) const {
  auto opaque = list.opaqueQuads.begin();
  std::size_t firstQuad = 0;
  for (const ui::DrawList::Batch& batch : list.batches) {
    const std::size_t first = std::exchange(firstQuad, firstQuad + batch.quads);
    for (; opaque != list.opaqueQuads.end() && *opaque < firstQuad; ++opaque) {
      // Only kept batches end up in the layer, and a turned quad's bounds take in pixels that it
      // does not cover.
      if (batch.place != ui::DrawList::Place::Kept || *opaque < first || !Upright(list, *opaque)) continue;
      const Rect bounds = batch.clip ? list.QuadBounds(*opaque).ClippedTo(*batch.clip) : list.QuadBounds(*opaque);
      if (bounds.Empty()) continue;
      // Pixels that are only partly covered are left out, as something beneath could still show
      // through there.
      if (const PixelRect inner = InnerPixels(bounds, screen, pixels); !inner.Empty()) found(inner);
    }
  }
}

// Counts the rows hidden from the bottom up and from the top down by opaque quads of full width.
// In 100 rows, quads over rows 0 to 30, 20 to 50 and 70 to 100 give a bottom of 50 and a top of
// 30.
UiPass::Bands UiPass::OpaqueBands(glm::ivec2 pixels) const {
  std::vector<PixelRect> across;
  ForOpaqueRects(painter_.List(), Service<Display>().Size(), pixels, [&](const PixelRect& rect) {
    if (rect.x == 0 && rect.width == pixels.x) across.push_back(rect);
  });
  std::ranges::sort(across, {}, &PixelRect::y);
  int bottom = 0;
  for (const PixelRect& rect : across) {
    // A quad that starts above the height reached leaves a gap, and those after it start no lower,
    // so none of them can close it.
    if (rect.y <= bottom) bottom = std::max(bottom, rect.y + rect.height);
  }
  int top = pixels.y;
  std::ranges::sort(across, std::ranges::greater{}, [](const PixelRect& rect) { return rect.y + rect.height; });
  for (const PixelRect& rect : across) {
    if (rect.y + rect.height >= top) top = std::min(top, rect.y);
  }
  // Where the bands meet, the bottom one has already climbed to the last row. A top of 0 then
  // keeps rows from being counted twice.
  return {bottom, bottom >= top ? 0 : pixels.y - top};
}

// A grid of cells this many pixels wide marks what the kept quads and those drawn under them reach into, and each
// row of cells becomes runs of rectangles, joined with the same run of the row below. Coarse cells keep them few.
void UiPass::FindContent(const ui::DrawList& list, Vec2 screen, const Bands& bands) {
  // Rounds up, so the last cell may be cut short: 1000 pixels take 32 cells, the last only 8 wide.
  const glm::ivec2 size = layer_->size, cells = (size + kCell - 1) / kCell;
  std::vector<bool> kept(static_cast<std::size_t>(cells.x) * cells.y), under(kept.size()), opaque(kept.size());
  std::size_t firstQuad = 0;
  for (std::size_t batchIndex = 0; batchIndex < list.batches.size(); ++batchIndex) {
    const ui::DrawList::Batch& batch = list.batches[batchIndex];
    const std::size_t first = std::exchange(firstQuad, firstQuad + batch.quads);
    const ui::DrawList::Place place = PlaceOf(batch);
    // These two are drawn apart from the layer, one after it and the other into the 3D picture, so
    // they do not affect what the screen pass must do with a cell.
    if (place == ui::DrawList::Place::Over || place == ui::DrawList::Place::Picture) continue;
    std::vector<bool>& marks = place == ui::DrawList::Place::Kept ? kept : under;
    for (std::size_t quad = first; quad < first + batch.quads; ++quad) {
      const Rect bounds = batch.clip ? quadBounds_[quad].ClippedTo(*batch.clip) : quadBounds_[quad];
      if (bounds.Empty()) continue;
      const PixelRect inPixels = ToPixels(bounds, screen, size);
      if (inPixels.Empty()) continue;
      // The -1 finds the last pixel inside: a quad over pixels 0 to 31 stays within cell 0.
      for (int y = inPixels.y / kCell; y <= (inPixels.y + inPixels.height - 1) / kCell; ++y) {
        for (int x = inPixels.x / kCell; x <= (inPixels.x + inPixels.width - 1) / kCell; ++x)
          marks[static_cast<std::size_t>(y) * cells.x + x] = true;
      }
    }
  }
  // `below` holds the rectangles that reach the previous row of cells. One that finds no equal run
  // in a row drops out, so it cannot grow across a gap. Cells 0 to 2 chosen in two rows running
  // become one rectangle of 96 by 64.
  const auto runs = [&](std::vector<PixelRect>& rects, const auto& chosen) {
    rects.clear();
    std::vector<std::size_t> below, row;
    for (int y = 0; y < cells.y; ++y) {
      row.clear();
      for (int x = 0; x < cells.x;) {
        if (!chosen(static_cast<std::size_t>(y) * cells.x + x)) {
          ++x;
          continue;
        }
        const int start = x;
        while (x < cells.x && chosen(static_cast<std::size_t>(y) * cells.x + x)) ++x;
        // Cut to the layer's size, as the last cells may reach past it.
        const PixelRect run{start * kCell, y * kCell, std::min(x * kCell, size.x) - start * kCell,
                            std::min((y + 1) * kCell, size.y) - y * kCell};
        const auto same = std::ranges::find_if(
            below, [&](std::size_t index) { return rects[index].x == run.x && rects[index].width == run.width; });
        if (same != below.end()) {
          rects[*same].height += run.height;
          row.push_back(*same);
        } else {
          row.push_back(rects.size());
          rects.push_back(run);
        }
      }
      std::swap(below, row);
    }
  };
  // A cell is opaque where one quad fills it whole, or where it lies in a band that several fill from side to side.
  const auto markOpaque = [&](const PixelRect& rect) {
    // Takes only the cells that the rectangle fills: from x = 10 to 100 these are cells 1 and 2,
    // since cell 0 starts before it and cell 3 ends at 128. A short cell at the edge is judged by
    // its cut size. A band without height marks nothing.
    const int right = rect.x + rect.width, top = rect.y + rect.height;
    for (int y = (rect.y + kCell - 1) / kCell; y < cells.y && std::min((y + 1) * kCell, size.y) <= top; ++y) {
      for (int x = (rect.x + kCell - 1) / kCell; x < cells.x && std::min((x + 1) * kCell, size.x) <= right; ++x)
        opaque[static_cast<std::size_t>(y) * cells.x + x] = true;
    }
  };
  ForOpaqueRects(list, screen, size, markOpaque);
  markOpaque({0, 0, size.x, bands.bottom});
  markOpaque({0, size.y - bands.top, size.x, bands.top});

  // Each cell goes to exactly one of together, worldAlone and uiAlone. Where something is drawn
  // under the layer, the layer cannot be blended in the same pass as the picture, so such a cell
  // is in worldAlone first and, if the layer has something there, in uiOver as well.
  runs(regions_.together, [&](std::size_t cell) { return kept[cell] && !under[cell] && !opaque[cell]; });
  runs(regions_.worldAlone, [&](std::size_t cell) { return (!kept[cell] || under[cell]) && !opaque[cell]; });
  runs(regions_.uiOver, [&](std::size_t cell) { return kept[cell] && under[cell] && !opaque[cell]; });
  runs(regions_.uiAlone, [&](std::size_t cell) { return opaque[cell]; });
}

void UiPass::Upload(const ui::DrawList& list) {
  // The whole list goes up, because the indices use its own numbering, for kept and straight draws
  // alike.
  geometry_.SetVertices(list.vertices);
  geometry_.SetIndices(indices_);
}

}  // namespace brawnik
