/*
 * Keeps a copy of the picture as last stored, and records each difference from it as a step of
 * pixel indices and old pixels. Undo and redo both swap a step's pixels with that copy, then move
 * the step to the other stack.
 */
#include "platform/paint/paint_history.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace brawnik {

void PaintHistory::Restart(const Texture& picture) {
  stored_.assign(picture.Pixels().begin(), picture.Pixels().end());
  done_.clear();
  undone_.clear();
}

void PaintHistory::Store(const Texture& picture) {
  const std::span<const Pixel> pixels = picture.Pixels();
  std::vector<Change> step;
  // Most of the picture is as it was: whole runs of it are compared at once.
  constexpr std::uint32_t kRun = 64;
  const auto size = static_cast<std::uint32_t>(std::min(stored_.size(), pixels.size()));
  for (std::uint32_t run = 0; run < size; run += kRun) {
    const std::uint32_t end = std::min(run + kRun, size);
    if (std::memcmp(&pixels[run], &stored_[run], (end - run) * sizeof(Pixel)) == 0) continue;
    for (std::uint32_t i = run; i < end; ++i) {
      // The copy takes the new pixel and the step keeps the old: red painted blue records red.
      if (pixels[i] != stored_[i]) step.push_back({i, std::exchange(stored_[i], pixels[i])});
    }
  }
  if (step.empty()) return;
  step.shrink_to_fit();
  undone_.clear();
  done_.push_back(std::move(step));
  while (done_.size() > 1 && Bytes() > budgetBytes) done_.pop_front();
}

void PaintHistory::MoveStep(Texture& picture, Steps& from, Steps& to) {
  // In a redo, unstored changes clear `undone_`, which is `from` there, so the check for emptiness
  // must come after this.
  Store(picture);
  if (from.empty()) return;
  for (Change& change : from.back()) {
    std::swap(stored_[change.index], change.other);
    picture.Pixels()[change.index] = stored_[change.index];
  }
  picture.MarkChanged();
  to.push_back(std::move(from.back()));
  from.pop_back();
}

std::size_t PaintHistory::Bytes() const {
  std::size_t changes = 0;
  for (const Steps* steps : {&done_, &undone_}) {
    for (const auto& step : *steps) changes += step.size();
  }
  return changes * sizeof(Change);
}

}  // namespace brawnik
