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

// The viewport may be inset by side bars, and may have more pixels than the screen has points.
void Clip(const Rect& clip, const glm::ivec4& viewport, Vec2 screen) {
  const auto toPixel = [&](Vec2 point) {
    return glm::ivec2{glm::round(glm::clamp(point / screen, 0.f, 1.f) * Vec2(viewport.z, viewport.w))};
  };
  const glm::ivec2 corner = toPixel(clip.min), size = glm::max(toPixel(clip.max) - corner, 0);
  glScissor(viewport.x + corner.x, viewport.y + corner.y, size.x, size.y);
}

}  // namespace

UiPass::UiPass(Gpu& gpu) : gpu_(gpu) {
  geometry_.AddStream(sizeof(Vertex), {{0, 2, offsetof(Vertex, position)},
                                       {1, 2, offsetof(Vertex, uv)},
                                       {2, 2, offsetof(Vertex, alphaRamp)},
                                       {3, 4, offsetof(Vertex, color), GlAttribute::Type::UnitByte}});
}

void UiPass::Prepare() {
  Service<ui::Canvases>().Paint(painter_);
  gpu_.DropOrphans();
  for (const auto& [page, topLeft, picture] : painter_.TakeNewPictures())
    gpu_.BindTexture(page).Paste(picture, topLeft);
}

void UiPass::Draw() {
  const ui::DrawList& list = painter_.List();
  if (list.batches.empty()) return;
  Upload(list);

  const Vec2 screen = Service<Display>().Size();
  glm::ivec4 viewport;
  glGetIntegerv(GL_VIEWPORT, &viewport.x);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  std::size_t firstIndex = 0;
  for (const ui::DrawList::Batch& batch : list.batches) {
    const GlProgram& program = batch.texture ? textured_ : flat_;
    program.Use();
    program.Set("screen", screen);
    if (batch.texture) gpu_.BindTexture(batch.texture);
    Switch(GL_BLEND, !batch.opaque);
    Switch(GL_SCISSOR_TEST, batch.clip.has_value());
    if (batch.clip) Clip(*batch.clip, viewport, screen);
    gpu_.Draw(geometry_, firstIndex, batch.quads * kQuadIndices.size());
    firstIndex += batch.quads * kQuadIndices.size();
  }
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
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
