#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/storage/json.h"

namespace brawnik {

// One line that names the file and the cause.
struct FileError : std::runtime_error {
  FileError(const std::filesystem::path& file, std::string_view problem);
};

// Throws FileError, also when the file holds more than `mostBytes`.
std::string ReadFile(const std::filesystem::path& file, std::size_t mostBytes = SIZE_MAX);

// Replaces the file whole or leaves it as it was, making its folder if need be. Throws FileError.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// Renames a file that cannot be used to a name that is free, so that nothing is lost. Throws FileError.
std::filesystem::path SetFileAside(const std::filesystem::path& file);
// The same for a file that is still in use: a copy goes aside, and the file stays.
std::filesystem::path CopyFileAside(const std::filesystem::path& file);

// Reads over `value`. Throws a FileError that names the file and the field.
template <class T>
void ReadJsonFile(const std::filesystem::path& file, T& value, std::size_t mostBytes = SIZE_MAX) {
  try {
    ReadJson(ReadFile(file, mostBytes), value);
  } catch (const JsonError& error) {
    throw FileError(file, error.what());
  }
}

}  // namespace brawnik
