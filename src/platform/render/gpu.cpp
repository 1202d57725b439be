/*
 * Binds textures and issues draw calls on behalf of the passes, while adding up the calls and
 * triangles since BeginFrame. The triangle count also decides when a software driver is told to
 * start on the work queued so far.
 */
#include "platform/render/gpu.h"

#include <algorithm>
#include <string_view>

namespace brawnik {
namespace {

// A software driver works out the vertices on this thread, and its other threads fill no pixel until they are told to.
constexpr int kTrianglesPerHandOver = 10'000;

}  // namespace

Gpu::Gpu() {
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  constexpr std::string_view kSoftwareDrivers[] = {"llvmpipe", "softpipe", "SwiftShader"};
  software_ = std::ranges::any_of(kSoftwareDrivers, [&](auto name) { return renderer.find(name) != renderer.npos; });
}

void Gpu::BeginFrame() { counts_ = {}; }

GlTexture& Gpu::BindTexture(const TextureRef& texture, int unit) {
  const TextureRef& shown = texture && (texture->IsDeferred() || !texture->Area().Empty()) ? texture : white_;
  // The unit is chosen before the copy is looked up, because making a new GlTexture already binds
  // it to the active unit.
  glActiveTexture(GL_TEXTURE0 + unit);
  GlTexture& copy = textures_.Of(shown);
  copy.Bind(*shown);
  return copy;
}

void Gpu::Draw(const GlGeometry& geometry, std::size_t firstIndex, std::size_t indexCount) {
  if (indexCount == 0) return;
  geometry.Bind();
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)));
  ++counts_.drawCalls;
  // Integer division numbers the current batch. Going from 9,900 triangles to 10,200 changes it
  // from 0 to 1 and flushes; going on to 10,500 does not. A single large draw flushes once at
  // most.
  const auto handOvers = counts_.triangles / kTrianglesPerHandOver;
  counts_.triangles += indexCount / 3;
  if (software_ && counts_.triangles / kTrianglesPerHandOver > handOvers) glFlush();
}

}  // namespace brawnik
