#pragma once

#include <filesystem>
#include <string_view>

namespace brawnik {

// The folder that holds all a player's data: a service. It is locked for as long as this object lives, so that two
// copies of the game never write over each other. Files in it are read and written with files.h.
class DataFolder {
 public:
  // Makes the folder if need be. Throws a FileError when it cannot be written, or another copy holds it.
  explicit DataFolder(const std::filesystem::path& folder);
  // A host that names no folder gets an empty one, which is deleted with this object.
  DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  // The game's place in the user's XDG data folder.
  static std::filesystem::path UserDefault();

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path File(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
  int lock_ = -1;
  bool temporary_ = false;
};

}  // namespace brawnik
