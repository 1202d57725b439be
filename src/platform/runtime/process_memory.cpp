#include "platform/runtime/process_memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace brawnik {
namespace {

// Left to itself, the allocator raises its own threshold to the size of each large block freed, so that once the
// first picture has been replaced, every later one is carved out of the heap and its pages are kept after it is
// freed. Pictures, render targets and the larger lists of loading are a hundred kilobytes and more. What is made
// anew in each frame (the scenery's mesh, the GPU's copies of it) reuses its memory, so it costs no page faults.
constexpr int kLargeBlockBytes = 128 * 1024;

}  // namespace

void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace brawnik
