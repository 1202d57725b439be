#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/render/gl_program.h"
#include "platform/render/gpu.h"

namespace brawnik {

// Fills the viewport in one pass: the 3D picture scaled up to it, smoothed or not, and the UI layer over that.
class ScreenPass {
 public:
  enum class World { None, Plain, Smoothed };

  explicit ScreenPass(Gpu& gpu);

  // `ui` must have the viewport's size; `backdrop` stands where there is no 3D picture. `between`, when given, draws
  // into the viewport over the picture and under the UI, which is then laid over them only within `uiContent`, in
  // the viewport's pixels.
  void Draw(World world, GLuint picture, Vec2 pictureSize, GLuint ui, const Color& backdrop,
            const std::function<void()>& between = nullptr, std::span<const PixelRect> uiContent = {});

 private:
  // Made when first used, as each costs memory: the 3D picture shown plainly, smoothed or not at all, with the UI
  // over it or alone; and the UI alone.
  const GlProgram& ProgramFor(World world, bool withUi);
  const GlProgram& UiAlone();
  void LayUi(glm::ivec4 viewport, std::span<const PixelRect> uiContent);

  Gpu& gpu_;
  std::array<std::optional<GlProgram>, 6> programs_;
  std::optional<GlProgram> uiAlone_;
  GlGeometry cover_, content_;
};

}  // namespace brawnik
