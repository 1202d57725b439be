/*
 * Reads and writes files whole, and reports failures as a FileError with the system's reason.
 * WriteFile fills a draft beside the target, waits for the disk and renames the draft over it, so
 * a reader finds either the old content or the new. Both ways of setting a file aside take their
 * name from FreeAsideName.
 */
#include "platform/storage/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fmt/format.h>

namespace brawnik {
namespace {

struct CloseFile {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, CloseFile>;

bool WriteToDisk(const std::filesystem::path& file, std::string_view bytes) {
  const Stream stream(std::fopen(file.c_str(), "wbe"));
  if (!stream) return false;
  // fwrite is asked for a single block, so 1 means that all of it was taken. For no bytes it would
  // give 0, hence the separate case.
  const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1;
  // Without this wait before WriteFile's rename, a power cut could leave the final name on
  // incomplete content.
  return written && std::fflush(stream.get()) == 0 && fdatasync(fileno(stream.get())) == 0;
}

std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::path aside = file.string() + ".damaged";
  // For a.db the names tried are a.db.damaged, a.db.damaged-2, a.db.damaged-3 and so on.
  for (int number = 2; std::filesystem::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  return aside;
}

}  // namespace

FileError::FileError(const std::filesystem::path& file, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", file.string(), problem)) {}

std::string ReadFile(const std::filesystem::path& file, std::size_t mostBytes) {
  const Stream stream(std::fopen(file.c_str(), "rbe"));
  if (!stream) throw FileError(file, std::strerror(errno));
  std::string bytes;
  char chunk[16384];
  // The size the system gives is not trusted: a device or a pipe may have none, and never end.
  while (const std::size_t size = std::fread(chunk, 1, sizeof chunk, stream.get())) {
    // bytes never exceeds mostBytes, so the subtraction cannot wrap; a sum could, with mostBytes
    // at SIZE_MAX.
    if (size > mostBytes - bytes.size())
      throw FileError(file, fmt::format("the file is larger than {} MB", mostBytes >> 20));
    bytes.append(chunk, size);
  }
  // fread gives 0 at the end and on an error alike, for instance when the path is a folder.
  if (std::ferror(stream.get())) throw FileError(file, std::strerror(errno));
  return bytes;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code reportedByTheWrite;
  std::filesystem::create_directories(file.parent_path(), reportedByTheWrite);
  const std::filesystem::path draft = file.string() + ".part";
  if (WriteToDisk(draft, bytes) && std::rename(draft.c_str(), file.c_str()) == 0) return;
  // Built before the remove, which may change errno.
  const FileError error(file, std::strerror(errno));
  std::remove(draft.c_str());
  throw error;
}

std::filesystem::path SetFileAside(const std::filesystem::path& file) {
  const std::filesystem::path aside = FreeAsideName(file);
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  if (error) throw FileError(file, error.message());
  return aside;
}

std::filesystem::path CopyFileAside(const std::filesystem::path& file) {
  const std::filesystem::path aside = FreeAsideName(file);
  WriteFile(aside, ReadFile(file));
  return aside;
}

}  // namespace brawnik
