#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/files.h"

// The content under assets/, named by its path there ("data/items.json"). The folder is looked for beside the program
// and then in the folders above it, so the working folder does not matter. Every failure is a FileError.
namespace brawnik {

std::filesystem::path AssetPath(std::string_view name);
bool AssetExists(std::string_view name);
std::string ReadAsset(std::string_view name);

// The names of the files in and below a folder that have the extension (".svg"), sorted.
std::vector<std::string> ListAssets(std::string_view folder, std::string_view extension);

template <class T>
T LoadAsset(std::string_view name) {
  T value{};
  ReadJsonFile(AssetPath(name), value);
  return value;
}

}  // namespace brawnik
