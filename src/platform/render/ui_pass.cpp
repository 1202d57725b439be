#include "platform/render/ui_pass.h"

#include <bit>

#include "platform/device/display.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/canvases.h"

namespace brawnik {
namespace {

using Vertex = ui::DrawList::Vertex;

constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

// The layer may have more pixels than the screen has points. Rounds outward, so that no touched pixel is left out.
PixelRect ToPixels(const Rect& rect, Vec2 screen, glm::ivec2 pixels) {
  const Vec2 scale = Vec2(pixels) / screen;
  const glm::ivec2 low = glm::clamp(glm::ivec2{glm::floor(rect.min * scale)}, glm::ivec2{0}, pixels);
  const glm::ivec2 high = glm::clamp(glm::ivec2{glm::ceil(rect.max * scale)}, glm::ivec2{0}, pixels);
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// A clip keeps the pixels whose centres it holds.
PixelRect ClipToPixels(const Rect& clip, Vec2 screen, glm::ivec2 pixels) {
  const auto toPixel = [&](Vec2 point) {
    return glm::ivec2{glm::round(glm::clamp(point / screen, 0.f, 1.f) * Vec2(pixels))};
  };
  const glm::ivec2 corner = toPixel(clip.min), size = glm::max(toPixel(clip.max) - corner, 0);
  return {corner.x, corner.y, size.x, size.y};
}

// Where a batch' quads lie, to skip those that miss an area.
Rect BoundsOf(std::span<const Vertex> vertices) {
  Rect bounds{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
  for (const Vertex& vertex : vertices) {
    bounds.min = glm::min(bounds.min, vertex.position);
    bounds.max = glm::max(bounds.max, vertex.position);
  }
  return bounds;
}

}  // namespace

UiPass::Picture::Picture(glm::ivec2 size) : size(size) {
  glBindTexture(GL_TEXTURE_2D, picture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
}

UiPass::UiPass(Gpu& gpu) : gpu_(gpu) {
  geometry_.AddStream(sizeof(Vertex), {{0, 2, offsetof(Vertex, position)},
                                       {1, 2, offsetof(Vertex, uv)},
                                       {2, 2, offsetof(Vertex, alphaRamp)},
                                       {3, 4, offsetof(Vertex, color), GlAttribute::Type::UnitByte}});
}

void UiPass::Prepare() {
  Service<ui::Canvases>().Paint(painter_);
  gpu_.DropOrphans();
  pastedPages_.clear();
  for (const auto& [page, topLeft, picture] : painter_.TakeNewPictures()) {
    gpu_.BindTexture(page).Paste(picture, topLeft);
    pastedPages_.insert(page.get());
  }
}

void UiPass::Refresh(glm::ivec2 pixels, const std::function<bool(const Texture&)>& unsteady) {
  if (!layer_ || layer_->size != pixels) {
    layer_.emplace(pixels);
    changes_.Forget();
  }
  const ui::DrawList& list = painter_.List();
  const Vec2 screen = Service<Display>().Size();
  const std::vector<Rect> areas = changes_.Compare(list, screen, [&](const Texture& texture) {
    return pastedPages_.contains(&texture) || (unsteady && unsteady(texture));
  });
  glBindFramebuffer(GL_FRAMEBUFFER, layer_->framebuffer);
  glViewport(0, 0, pixels.x, pixels.y);
  if (!list.vertices.empty() && !areas.empty()) Upload(list);

  glEnable(GL_SCISSOR_TEST);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(0, 0, 0, 0);
  std::int64_t redrawn = 0;
  for (const Rect& area : areas) {
    const PixelRect inPixels = ToPixels(area, screen, pixels);
    if (inPixels.Empty()) continue;
    redrawn += std::int64_t{inPixels.width} * inPixels.height;
    glScissor(inPixels.x, inPixels.y, inPixels.width, inPixels.height);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawArea(list, inPixels, screen);
  }
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  redrawnShare_ = static_cast<float>(redrawn) / (static_cast<float>(pixels.x) * pixels.y);
}

// Every quad that reaches into the area is drawn again, in the list's order, and none beyond it.
void UiPass::DrawArea(const ui::DrawList& list, const PixelRect& area, Vec2 screen) {
  std::size_t firstQuad = 0;
  for (const ui::DrawList::Batch& batch : list.batches) {
    const std::size_t quads = batch.quads;
    const std::size_t first = std::exchange(firstQuad, firstQuad + quads);
    PixelRect scissor =
        ToPixels(BoundsOf({&list.vertices[first * 4], quads * 4}), screen, layer_->size).ClippedTo(area);
    if (batch.clip) scissor = scissor.ClippedTo(ClipToPixels(*batch.clip, screen, layer_->size));
    if (scissor.Empty()) continue;

    const GlProgram& program = batch.texture ? textured_ : flat_;
    program.Use();
    program.Set("screen", screen);
    if (batch.texture) gpu_.BindTexture(batch.texture);
    Switch(GL_BLEND, !batch.opaque);
    glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
    gpu_.Draw(geometry_, first * kQuadIndices.size(), quads * kQuadIndices.size());
  }
}

void UiPass::Upload(const ui::DrawList& list) {
  geometry_.SetVertices(list.vertices);
  if (geometry_.IndexCount() >= list.vertices.size() / 4 * kQuadIndices.size()) return;
  std::vector<std::uint32_t> indices;
  for (std::uint32_t corner = 0; corner < std::bit_ceil(list.vertices.size()); corner += 4) {
    for (const std::uint32_t index : kQuadIndices) indices.push_back(corner + index);
  }
  geometry_.SetIndices(indices);
}

}  // namespace brawnik
