/*
 * Claims a folder for one running copy of the game. The constructor makes the folder, checks that
 * it can be written and holds a lock file open in it until the destructor; the default constructor
 * does the same with a temporary folder, which is deleted at the end.
 */
#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/storage/files.h"

namespace brawnik {
namespace fs = std::filesystem;
namespace {

FileError Unwritable(const fs::path& folder, const std::string& cause) {
  return FileError(folder, "the data folder cannot be written (" + cause + ")");
}

fs::path MakeTemporaryFolder() {
  std::string folder = fs::temp_directory_path() / "brawnik-XXXXXX";
  // mkdtemp writes the name it chose over the X's, in the string itself.
  if (!mkdtemp(folder.data())) throw Unwritable(folder, std::strerror(errno));
  return folder;
}

// The system lets go of this lock when the process ends, however it ends.
int Lock(const fs::path& folder) {
  // O_CLOEXEC keeps the descriptor, and the lock with it, from passing to a program that this
  // process starts.
  const int lock = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock < 0) throw Unwritable(folder, std::strerror(errno));
  if (flock(lock, LOCK_EX | LOCK_NB) == 0) return lock;
  // Saved first, because close may change errno.
  const int cause = errno;
  close(lock);
  if (cause != EWOULDBLOCK) throw Unwritable(folder, std::strerror(cause));
  throw FileError(folder, "another copy of the game is already running on this data folder");
}

}  // namespace

DataFolder::DataFolder(const fs::path& folder) {
  std::error_code error;
  // Made absolute so that a later change of the working folder does not matter.
  path_ = fs::absolute(folder, error);
  if (!error) fs::create_directories(path_, error);
  if (error) throw Unwritable(folder, error.message());
  // create_directories also succeeds for a folder that exists already, even a read-only one.
  if (access(path_.c_str(), W_OK) != 0) throw Unwritable(path_, std::strerror(errno));
  lock_ = Lock(path_);
}

DataFolder::DataFolder() : DataFolder(MakeTemporaryFolder()) { temporary_ = true; }

DataFolder::~DataFolder() {
  close(lock_);
  std::error_code ignored;
  // The overload with an error code does not throw when a file cannot be deleted, as a destructor
  // must not.
  if (temporary_) fs::remove_all(path_, ignored);
}

fs::path DataFolder::UserDefault() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as if it were not set.
  if (data && fs::path(data).is_absolute()) return fs::path(data) / "brawnik";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("HOME is not set, so the data folder has to be named with --data-dir");
  return fs::path(home) / ".local/share/brawnik";
}

}  // namespace brawnik
