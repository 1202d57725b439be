#include "platform/runtime/process_memory.h"

#include <algorithm>
#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace brawnik {
namespace {

// Left to itself, the allocator raises its own threshold to the size of each large block freed, so that once the
// first picture has been replaced, every later one is carved out of the heap and its pages are kept after it is
// freed. Pictures, render targets and the larger lists of loading are a hundred kilobytes and more. What is made
// anew in each frame (the scenery's mesh, the GPU's copies of it) reuses its memory, so it costs no page faults.
constexpr int kLargeBlockBytes = 128 * 1024;

// New blocks smaller than this are left alone, among them the heap that a new thread starts with, and so is a new
// thread's stack, which lies just above a page that nothing may touch: their threads may be writing to them.
constexpr std::uintptr_t kSmallestBlock = 1 << 20;

using Range = std::pair<std::uintptr_t, std::uintptr_t>;

struct Mapping {
  Range range;
  bool writable, anonymous, untouchable;
};

#ifdef __linux__
std::vector<Mapping> ReadMappings() {
  std::vector<Mapping> mappings;
  std::FILE* const maps = std::fopen("/proc/self/maps", "r");
  if (!maps) return mappings;
  char line[4096];
  while (std::fgets(line, sizeof line, maps)) {
    unsigned long begin = 0, end = 0, inode = 0;
    char access[5] = {};
    int pathAt = 0;
    if (std::sscanf(line, "%lx-%lx %4s %*x %*s %lu%n", &begin, &end, access, &inode, &pathAt) != 4) continue;
    const char* path = line + pathAt;
    while (*path == ' ') ++path;
    // Private memory of no file and no name: not a stack, the heap's own break or a device's.
    const bool anonymous = inode == 0 && access[3] == 'p' && (*path == '\n' || *path == '\0');
    mappings.push_back({{begin, end},
                        access[0] == 'r' && access[1] == 'w',
                        anonymous,
                        access[0] == '-' && access[1] == '-' && access[2] == '-'});
  }
  std::fclose(maps);
  return mappings;
}

// Read as plain memory: a block that the sanitizer's allocator keeps has headers that nothing else reads.
__attribute__((no_sanitize("address"))) bool HoldsOnlyZeros(std::uintptr_t page, std::size_t bytes) {
  const auto* const words = reinterpret_cast<const std::uint64_t*>(page);
  for (std::size_t i = 0; i < bytes / sizeof(std::uint64_t); ++i) {
    if (words[i] != 0) return false;
  }
  return true;
}

// Of [begin, end), which is mapped writable and anonymous. Pages not in memory are left alone: they hold nothing.
std::size_t ReturnZeroPages(std::uintptr_t begin, std::uintptr_t end, std::size_t pageBytes) {
  std::vector<unsigned char> resident((end - begin) / pageBytes);
  if (mincore(reinterpret_cast<void*>(begin), end - begin, resident.data()) != 0) return 0;
  std::size_t returned = 0, zeros = 0;  // the pages of zeros just before `page`
  for (std::size_t page = 0; page <= resident.size(); ++page) {
    if (page < resident.size() && (resident[page] & 1) && HoldsOnlyZeros(begin + page * pageBytes, pageBytes)) {
      ++zeros;
      continue;
    }
    if (zeros > 0 &&
        madvise(reinterpret_cast<void*>(begin + (page - zeros) * pageBytes), zeros * pageBytes, MADV_DONTNEED) == 0) {
      returned += zeros * pageBytes;
    }
    zeros = 0;
  }
  return returned;
}

// The parts of `range` that none of `old` (in order) covers.
std::vector<Range> Uncovered(Range range, const std::vector<Range>& old) {
  std::vector<Range> parts;
  auto next = std::ranges::partition_point(old, [&](const Range& before) { return before.second <= range.first; });
  for (; range.first < range.second; ++next) {
    const std::uintptr_t end = next == old.end() ? range.second : std::min(next->first, range.second);
    if (range.first < end) parts.emplace_back(range.first, end);
    if (next == old.end()) break;
    range.first = std::max(range.first, next->second);
  }
  return parts;
}
#endif

}  // namespace

void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

MemoryMap::MemoryMap() {
#ifdef __linux__
  for (const Mapping& mapping : ReadMappings()) ranges_.push_back(mapping.range);
#endif
}

std::size_t MemoryMap::ReturnZeroPagesOfNewBlocks() const {
  std::size_t returned = 0;
#ifdef __linux__
  const auto pageBytes = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const std::vector<Mapping> now = ReadMappings();
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (!now[i].writable || !now[i].anonymous) continue;
    for (const auto& [begin, end] : Uncovered(now[i].range, ranges_)) {
      const bool stack =
          begin == now[i].range.first && i > 0 && now[i - 1].range.second == begin && now[i - 1].untouchable;
      if (end - begin >= kSmallestBlock && !stack) returned += ReturnZeroPages(begin, end, pageBytes);
    }
  }
#endif
  return returned;
}

}  // namespace brawnik
