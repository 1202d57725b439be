/*
 * Draws one triangle over the viewport with the smoothing shader, which gets the picture on
 * texture unit 0.
 */
#include "platform/render/edge_pass.h"

#include <array>

namespace brawnik {
namespace {

constexpr float kReachPixels = 1.3f;

}  // namespace

EdgePass::EdgePass(Gpu& gpu) : gpu_(gpu) {
  cover_.AddStream(sizeof(Vec2), {{0, 2}});
  // Reaches past the viewport, so one triangle covers it without a diagonal seam.
  cover_.SetVertices(std::array{Vec2{-1, -1}, Vec2{3, -1}, Vec2{-1, 3}});
  cover_.SetIndices(std::array{0u, 1u, 2u});
}

void EdgePass::Draw(GLuint picture, Vec2 pictureSize) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, picture);
  program_.Use();
  program_.Set("reach", kReachPixels / pictureSize);
  gpu_.Draw(cover_);
}

}  // namespace brawnik
