#pragma once

#include <memory>
#include <unordered_map>

namespace brawnik {

// The GPU's copies of shared things in memory. A copy lives until its original is gone.
template <class Original, class Copy>
class GpuCopies {
 public:
  // Makes the copy from the original at the first request.
  Copy& Of(const std::shared_ptr<const Original>& original) {
    auto found = entries_.find(original.get());
    // A new original may have taken the address of a dead one.
    if (found == entries_.end() || found->second.original.expired()) {
      found = entries_.insert_or_assign(original.get(), Entry{original, Copy{*original}}).first;
    }
    return found->second.copy;
  }

  void DropOrphans() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.original.expired(); });
  }

 private:
  struct Entry {
    std::weak_ptr<const Original> original;
    Copy copy;
  };

  std::unordered_map<const Original*, Entry> entries_;
};

}  // namespace brawnik
