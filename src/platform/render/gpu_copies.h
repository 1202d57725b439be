#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <unordered_map>
#include <vector>

namespace brawnik {

// The GPU's copies of shared things in memory. A copy lives until its original is gone. A copy that can take another
// original in (`Fits` and `Refill`) is kept until the next frame once its own is gone, for a new original to reuse:
// things that are made anew in every frame then keep their GPU memory instead of making it again.
template <class Original, class Copy>
class GpuCopies {
 public:
  // Makes the copy from the original at the first request.
  Copy& Of(const std::shared_ptr<const Original>& original) {
    auto found = entries_.find(original.get());
    // A new original may have taken the address of a dead one.
    if (found == entries_.end() || found->second.original.expired()) {
      found = entries_.insert_or_assign(original.get(), Entry{original, CopyOf(*original)}).first;
    }
    return found->second.copy;
  }

  // Once a frame, before the first Of. The copies kept from the frame before and not reused are freed then.
  void DropOrphans() {
    spares_.clear();
    for (auto entry = entries_.begin(); entry != entries_.end();) {
      if (!entry->second.original.expired()) {
        ++entry;
        continue;
      }
      if constexpr (kRefillable) spares_.push_back(std::move(entry->second.copy));
      entry = entries_.erase(entry);
    }
  }

 private:
  static constexpr bool kRefillable = requires(Copy copy, const Copy& kept, const Original& original) {
    { kept.Fits(original) } -> std::same_as<bool>;
    { copy.Refill(original) } -> std::same_as<bool>;
  };

  struct Entry {
    std::weak_ptr<const Original> original;
    Copy copy;
  };

  // One that already has the room for it, else one that can grow to it.
  Copy CopyOf(const Original& original) {
    if constexpr (kRefillable) {
      auto spare = std::ranges::find_if(spares_, [&](const Copy& kept) { return kept.Fits(original); });
      if (spare == spares_.end()) {
        spare = std::ranges::find_if(spares_, [&](Copy& kept) { return kept.Refill(original); });
      } else {
        spare->Refill(original);
      }
      if (spare != spares_.end()) {
        Copy reused = std::move(*spare);
        spares_.erase(spare);
        return reused;
      }
    }
    return Copy{original};
  }

  std::unordered_map<const Original*, Entry> entries_;
  std::vector<Copy> spares_;
};

}  // namespace brawnik
