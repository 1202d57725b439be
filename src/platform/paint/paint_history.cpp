#include "platform/paint/paint_history.h"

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
  for (std::uint32_t i = 0; i < stored_.size(); ++i) {
    if (pixels[i] != stored_[i]) step.push_back({i, std::exchange(stored_[i], pixels[i])});
  }
  if (step.empty()) return;
  step.shrink_to_fit();
  undone_.clear();
  done_.push_back(std::move(step));
  while (done_.size() > 1 && Bytes() > budgetBytes) done_.pop_front();
}

void PaintHistory::MoveStep(Texture& picture, Steps& from, Steps& to) {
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
