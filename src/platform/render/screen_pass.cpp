#include "platform/render/screen_pass.h"

#include <array>

namespace brawnik {
namespace {

constexpr float kReachPixels = 1.3f;

}  // namespace

ScreenPass::ScreenPass(Gpu& gpu) : gpu_(gpu) {
  cover_.AddStream(sizeof(Vec2), {{0, 2}});
  cover_.SetVertices(std::array{Vec2{-1, -1}, Vec2{3, -1}, Vec2{-1, 3}});
  cover_.SetIndices(std::array{0u, 1u, 2u});
}

void ScreenPass::Draw(World world, GLuint picture, Vec2 pictureSize, GLuint ui, const Color& backdrop) {
  glm::ivec4 viewport;
  glGetIntegerv(GL_VIEWPORT, &viewport.x);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, ui);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, world == World::None ? 0 : picture);
  const GlProgram& program = world == World::None ? none_ : world == World::Plain ? plain_ : smoothed_;
  program.Use();
  program.Set("ui", 1);
  program.Set("corner", glm::ivec2{viewport.x, viewport.y});
  program.Set("backdrop", Vec3{backdrop.r, backdrop.g, backdrop.b});
  if (world == World::Smoothed) program.Set("reach", kReachPixels / pictureSize);
  gpu_.Draw(cover_);
}

}  // namespace brawnik
