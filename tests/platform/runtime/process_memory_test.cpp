#include "platform/runtime/process_memory.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace brawnik {
namespace {

const std::size_t kPage = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));

// Memory of its own, every page of it in memory: zeros, but for one byte in each of the `marked` pages. Below it lies a
// page that nothing may touch, as under a thread's stack, or else one that may only be read; above it, one that may
// only be read. Those keep it apart from the memory around it.
struct Block {
  enum Kind { Plain, Stack };

  Block(std::size_t pages, std::vector<std::size_t> marked = {}, Kind kind = Plain)
      : pages(pages), marks(std::move(marked)) {
    const std::size_t all = (pages + 2) * kPage;
    whole = static_cast<unsigned char*>(mmap(nullptr, all, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    mprotect(whole, kPage, kind == Stack ? PROT_NONE : PROT_READ);
    mprotect(whole + all - kPage, kPage, PROT_READ);
    memory = whole + kPage;
    std::memset(memory, 0, pages * kPage);
    for (std::size_t page : marks) memory[page * kPage + 7] = 42;
  }
  ~Block() { munmap(whole, (pages + 2) * kPage); }

  std::size_t PagesInMemory() const {
    std::vector<unsigned char> resident(pages);
    mincore(memory, pages * kPage, resident.data());
    return std::ranges::count_if(resident, [](unsigned char page) { return page & 1; });
  }
  bool ReadsAsWritten() const {
    for (std::size_t byte = 0; byte < pages * kPage; ++byte) {
      const bool marked = byte % kPage == 7 && std::ranges::find(marks, byte / kPage) != marks.end();
      if (memory[byte] != (marked ? 42 : 0)) return false;
    }
    return true;
  }

  std::size_t pages;
  std::vector<std::size_t> marks;
  unsigned char *whole, *memory;
};

TEST(MemoryMap, GivesBackThePagesOfZerosOfLargeBlocksMappedSinceButNotStacksAndTheyReadAsBefore) {
  const std::size_t large = (1 << 20) / kPage + 44;
  const Block older(large);
  const MemoryMap map;
  Block table(large, {0, 3, 4, 150, large - 1});
  const Block stack(large, {}, Block::Stack), small(16);

  EXPECT_GE(map.ReturnZeroPagesOfNewBlocks(), (large - 5) * kPage);
  EXPECT_EQ(table.PagesInMemory(), 5u);
  EXPECT_TRUE(table.ReadsAsWritten());
  EXPECT_EQ(older.PagesInMemory(), large) << "memory mapped before is left alone";
  EXPECT_EQ(stack.PagesInMemory(), large) << "a new thread's stack is left alone";
  EXPECT_EQ(small.PagesInMemory(), 16u) << "a block under a megabyte is left alone";
  table.memory[100 * kPage] = 1;
  EXPECT_EQ(table.memory[100 * kPage], 1) << "a page given back takes writes again";
}

}  // namespace
}  // namespace brawnik
