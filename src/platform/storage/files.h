#pragma once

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

// Throws FileError.
std::string ReadFile(const std::filesystem::path& file);

// Replaces the file whole or leaves it as it was, making its folder if need be. Throws FileError.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// Renames a file that cannot be used to a name that is free, so that nothing is lost. Throws FileError.
std::filesystem::path SetFileAside(const std::filesystem::path& file);

// Reads over `value`. Throws a FileError that names the file and the field.
template <class T>
void ReadJsonFile(const std::filesystem::path& file, T& value) {
  try {
    ReadJson(ReadFile(file), value);
  } catch (const JsonError& error) {
    throw FileError(file, error.what());
  }
}

}  // namespace brawnik
