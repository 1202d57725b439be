#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/render/gl_program.h"
#include "platform/render/gpu.h"

namespace brawnik {

// Fills the viewport with the 3D picture scaled up to it, smoothed or not, and the UI layer over that: in one pass
// where the layer has something, the picture alone elsewhere, the layer alone over what is drawn between them, and
// the layer alone in place of all else where it is opaque.
class ScreenPass {
 public:
  enum class World { None, Plain, Smoothed };

  explicit ScreenPass(Gpu& gpu);

  // Where, in the viewport's pixels: the picture and the UI together, the picture alone, the UI alone over what is
  // there, and the UI alone in place of what is there.
  struct Regions {
    std::span<const PixelRect> together, worldAlone, uiOver, uiAlone;
  };

  // `ui` must have the viewport's size; `backdrop` stands where there is no 3D picture. `between` draws into the
  // viewport over the picture and under the UI, within what is not `together`; what it draws within `uiAlone` is
  // hidden.
  void Draw(World world, GLuint picture, Vec2 pictureSize, GLuint ui, const Color& backdrop, const Regions& regions,
            const std::function<void()>& between);

  // Gives back the memory of the programs that show `world`, for a picture that is not to be shown so again. They
  // are made anew if it is.
  void LetGo(World world);

 private:
  // Made when first used, as each costs memory: the 3D picture shown plainly, smoothed or not at all, with the UI
  // over it or alone; and the UI alone.
  const GlProgram& ProgramFor(World world, bool withUi);
  std::optional<GlProgram>& Slot(World world, bool withUi);
  const GlProgram& UiAlone();
  void Fill(GlGeometry& geometry, std::span<const PixelRect> rects, glm::ivec4 viewport);

  Gpu& gpu_;
  std::array<std::optional<GlProgram>, 6> programs_;
  std::optional<GlProgram> uiAlone_;
  std::array<GlGeometry, 4> regions_;
};

}  // namespace brawnik
