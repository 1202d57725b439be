#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace brawnik {

// Large blocks (pictures, render targets) go back to the system as soon as they are freed, instead of staying in the
// process's heap, where the smaller blocks around them can hold their pages for as long as the game runs. Call it
// once, early.
void ReturnLargeBlocksWhenFreed();

// What the process has mapped when it is made. A library may clear a large table that it then fills only in part, or
// never: those pages hold nothing but zeros, and yet they take memory for as long as the process runs. Given back,
// such a page reads as zeros again, and the first write to it takes a fresh page, so the owner of the memory sees no
// difference. Where the system cannot tell what is mapped, nothing is given back.
class MemoryMap {
 public:
  MemoryMap();

  // Gives back the pages of zeros in the blocks of private memory of a megabyte or more mapped since this was made,
  // other than the stacks of new threads, and returns their bytes. No other thread may write to those blocks
  // meanwhile: call it while whoever made them is stopped.
  std::size_t ReturnZeroPagesOfNewBlocks() const;

 private:
  std::vector<std::pair<std::uintptr_t, std::uintptr_t>> ranges_;  // in order; of every kind
};

}  // namespace brawnik
