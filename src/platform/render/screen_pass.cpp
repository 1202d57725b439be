#include "platform/render/screen_pass.h"

#include <array>
#include <vector>

namespace brawnik {
namespace {

constexpr float kReachPixels = 1.3f;

}  // namespace

ScreenPass::ScreenPass(Gpu& gpu) : gpu_(gpu) {
  cover_.AddStream(sizeof(Vec2), {{0, 2}});
  cover_.SetVertices(std::array{Vec2{-1, -1}, Vec2{3, -1}, Vec2{-1, 3}});
  cover_.SetIndices(std::array{0u, 1u, 2u});
  content_.AddStream(sizeof(Vec2), {{0, 2}});
}

const GlProgram& ScreenPass::ProgramFor(World world, bool withUi) {
  std::optional<GlProgram>& program = programs_[static_cast<std::size_t>(world) * 2 + (withUi ? 1 : 0)];
  if (!program) {
    const std::string prelude =
        std::string(withUi ? "" : "#define WORLD_ALONE\n") + (world == World::Plain      ? "#define WORLD"
                                                              : world == World::Smoothed ? "#define SMOOTH"
                                                                                         : "");
    program.emplace("screen", prelude);
  }
  return *program;
}

const GlProgram& ScreenPass::UiAlone() {
  if (!uiAlone_) uiAlone_.emplace("screen", "#define UI_ALONE");
  return *uiAlone_;
}

void ScreenPass::Draw(World world, GLuint picture, Vec2 pictureSize, GLuint ui, const Color& backdrop,
                      const std::function<void()>& between, std::span<const PixelRect> uiContent) {
  glm::ivec4 viewport;
  glGetIntegerv(GL_VIEWPORT, &viewport.x);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, ui);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, world == World::None ? 0 : picture);
  const GlProgram& program = ProgramFor(world, !between);
  program.Use();
  program.Set("ui", 1);
  program.Set("corner", glm::ivec2{viewport.x, viewport.y});
  program.Set("backdrop", Vec3{backdrop.r, backdrop.g, backdrop.b});
  if (world == World::Smoothed) program.Set("reach", kReachPixels / pictureSize);
  gpu_.Draw(cover_);
  if (!between) return;

  between();
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, ui);
  glActiveTexture(GL_TEXTURE0);
  LayUi(viewport, uiContent);
}

// Where the layer is clear, laying it over the picture would change nothing, and cost a blend of every pixel.
void ScreenPass::LayUi(glm::ivec4 viewport, std::span<const PixelRect> uiContent) {
  if (uiContent.empty()) return;
  std::vector<Vec2> corners;
  std::vector<std::uint32_t> indices;
  const Vec2 scale = 2.f / Vec2{viewport.z, viewport.w};
  for (const PixelRect& rect : uiContent) {
    const Vec2 low = Vec2{rect.x, rect.y} * scale - 1.f,
               high = Vec2{rect.x + rect.width, rect.y + rect.height} * scale - 1.f;
    const auto first = static_cast<std::uint32_t>(corners.size());
    corners.insert(corners.end(), {low, {high.x, low.y}, high, {low.x, high.y}});
    for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + corner);
  }
  content_.SetVertices(corners);
  content_.SetIndices(indices);
  const GlProgram& program = UiAlone();
  program.Use();
  program.Set("ui", 1);
  program.Set("corner", glm::ivec2{viewport.x, viewport.y});
  // The UI's colours are already multiplied by its alpha.
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gpu_.Draw(content_);
  glDisable(GL_BLEND);
}

}  // namespace brawnik
