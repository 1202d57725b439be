#pragma once

#include <deque>
#include <vector>

#include "platform/scene/texture.h"

namespace brawnik {

// Undo and redo for one picture. A step keeps only the pixels that changed, and the oldest steps are forgotten when all
// of them together outgrow the budget.
class PaintHistory {
 public:
  std::size_t budgetBytes = 24 << 20;

  // Forgets all steps, and starts from the picture as it is.
  void Restart(const Texture& picture);
  // Makes one step of all that has changed since the last, if anything has. That ends redoing.
  void Store(const Texture& picture);

  bool CanUndo() const { return !done_.empty(); }
  bool CanRedo() const { return !undone_.empty(); }
  // Changes that were not stored yet become a step first.
  void Undo(Texture& picture) { MoveStep(picture, done_, undone_); }
  void Redo(Texture& picture) { MoveStep(picture, undone_, done_); }

  std::size_t Bytes() const;

 private:
  struct Change {
    std::uint32_t index;
    Pixel other;  // what the pixel is on the other side of the step
  };
  using Steps = std::deque<std::vector<Change>>;

  void MoveStep(Texture& picture, Steps& from, Steps& to);

  std::vector<Pixel> stored_;
  Steps done_, undone_;
};

}  // namespace brawnik
