#pragma once

#include <functional>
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
  // The ways of showing the 3D picture, with the UI over it or alone.
  struct Programs {
    explicit Programs(std::string_view prelude);

    GlProgram none, plain, smoothed;
  };

  Gpu& gpu_;
  Programs withUi_{""}, worldAlone_{"#define WORLD_ALONE\n"};
  GlProgram uiAlone_{"screen", "#define UI_ALONE"};
  GlGeometry cover_, content_;
};

}  // namespace brawnik
