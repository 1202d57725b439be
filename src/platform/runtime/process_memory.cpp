#include "platform/runtime/process_memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace brawnik {
namespace {

// Left to itself, the allocator raises its own threshold to the size of each large block freed, so that once the
// first picture has been replaced, every later one is carved out of the heap and its pages are kept after it is
// freed. Pictures and render targets are a megabyte and more. Smaller blocks, such as the scenery's mesh joined
// anew in each frame, stay in the heap, where reusing them costs no page faults.
constexpr int kLargeBlockBytes = 1024 * 1024;

}  // namespace

void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace brawnik
