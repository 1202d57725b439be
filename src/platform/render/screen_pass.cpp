/*
 * Puts the frame together in the current viewport from four lists of pixel rectangles, each turned
 * into quads and drawn in one call. Draw first fills the regions that show the 3D picture, then
 * runs the caller's own drawing, and last lays the UI layer over that or in its place. Every
 * rectangle is measured against the viewport as it stood when Draw began. The programs are made on
 * first need, so dropping one costs no more than making it again.
 */
#include "platform/render/screen_pass.h"

#include <array>
#include <vector>

namespace brawnik {
namespace {

constexpr float kReachPixels = 1.3f;

}  // namespace

ScreenPass::ScreenPass(Gpu& gpu) : gpu_(gpu) {
  for (GlGeometry& region : regions_) region.AddStream(sizeof(Vec2), {{0, 2}});
}

// Each World has two neighbouring slots, the one without the UI first: Smoothed with the UI is 2 *
// 2 + 1 = 5, the last of the six.
std::optional<GlProgram>& ScreenPass::Slot(World world, bool withUi) {
  return programs_[static_cast<std::size_t>(world) * 2 + (withUi ? 1 : 0)];
}

const GlProgram& ScreenPass::ProgramFor(World world, bool withUi) {
  std::optional<GlProgram>& program = Slot(world, withUi);
  if (!program) {
    // The defines select a variant of the one "screen" source. World::None adds none of its own,
    // so with the UI its prelude is empty.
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

void ScreenPass::LetGo(World world) {
  for (const bool withUi : {false, true}) Slot(world, withUi).reset();
}

void ScreenPass::Draw(World world, GLuint picture, Vec2 pictureSize, GLuint ui, const Color& backdrop,
                      const Regions& regions, const std::function<void()>& between) {
  glm::ivec4 viewport;
  // Writes four integers from here on: the corner in x and y, the size in z and w.
  glGetIntegerv(GL_VIEWPORT, &viewport.x);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, ui);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, world == World::None ? 0 : picture);
  // A program is made only for a region that has something, as opaque UI over all the screen leaves them empty.
  const std::array parts{std::pair{true, regions.together}, std::pair{false, regions.worldAlone}};
  // The index also picks the geometry, so these two parts own regions_[0] and [1], and the two UI
  // regions below own [2] and [3].
  for (std::size_t part = 0; part < parts.size(); ++part) {
    const auto& [withUi, rects] = parts[part];
    if (rects.empty()) continue;
    const GlProgram& program = ProgramFor(world, withUi);
    program.Use();
    program.Set("ui", 1);
    program.Set("backdrop", Vec3{backdrop.r, backdrop.g, backdrop.b});
    // Turns picture pixels into a share of the picture: at a width of 1300 the reach is 1.3 / 1300
    // = 0.001.
    if (world == World::Smoothed) program.Set("reach", kReachPixels / pictureSize);
    Fill(regions_[part], rects, viewport);
  }
  if (between) between();
  if (regions.uiOver.empty() && regions.uiAlone.empty()) return;

  // What ran in between may have bound textures and a program of its own, so the layer is bound
  // again.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, ui);
  glActiveTexture(GL_TEXTURE0);
  const GlProgram& program = UiAlone();
  program.Use();
  program.Set("ui", 1);
  if (!regions.uiOver.empty()) {
    // The UI's colours are already multiplied by its alpha.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Fill(regions_[2], regions.uiOver, viewport);
    glDisable(GL_BLEND);
  }
  // Blending is off here, so the layer replaces what is there.
  if (!regions.uiAlone.empty()) Fill(regions_[3], regions.uiAlone, viewport);
}

// Rectangles count from the viewport's corner, so only its size matters: in one 800 wide, x = 200
// becomes 200 * 2 / 800 - 1 = -0.5.
void ScreenPass::Fill(GlGeometry& geometry, std::span<const PixelRect> rects, glm::ivec4 viewport) {
  std::vector<Vec2> corners;
  std::vector<std::uint32_t> indices;
  const Vec2 scale = 2.f / Vec2{viewport.z, viewport.w};
  for (const PixelRect& rect : rects) {
    const Vec2 low = Vec2{rect.x, rect.y} * scale - 1.f,
               high = Vec2{rect.x + rect.width, rect.y + rect.height} * scale - 1.f;
    const auto first = static_cast<std::uint32_t>(corners.size());
    corners.insert(corners.end(), {low, {high.x, low.y}, high, {low.x, high.y}});
    for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + corner);
  }
  geometry.SetVertices(corners);
  geometry.SetIndices(indices);
  gpu_.Draw(geometry);
}

}  // namespace brawnik
