#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/handle.h"
#include "platform/storage/database.h"

namespace brawnik {

// A first-in, first-out queue of texts in a file. Only its front is held in memory, so no operation depends on its
// length. Like the store, it commits a frame's changes at the frame's end and keeps them when that fails.
class DiskQueue : public Tracked {
 public:
  // Throws a FileError when the file cannot be used.
  explicit DiskQueue(const std::filesystem::path& file);
  ~DiskQueue();

  // A text comes to the front only once it is on the disk.
  void Push(std::string text) { pushed_.push_back(std::move(text)); }
  const std::optional<std::string>& Front() const { return front_; }
  void ReplaceFront(std::string text);
  void Pop();

 private:
  void Commit();
  void WriteChanges();
  void ReadFront();

  Database database_;
  std::vector<std::string> pushed_;
  std::optional<std::string> front_;
  std::int64_t frontId_ = 0;
  bool frontChanged_ = false;
  bool failing_ = false;
};

}  // namespace brawnik
