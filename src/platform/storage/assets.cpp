/*
 * Finds the assets folder and reads or lists what is in it. Each call looks the folder up afresh
 * through AssetFolder, and names are relative to it.
 */
#include "platform/storage/assets.h"

#include <algorithm>

namespace brawnik {
namespace fs = std::filesystem;
namespace {

fs::path AssetFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  // For /a/build/game this tries /a/build/assets, then /a/assets, and stops before the root. If
  // the link cannot be read, the path is empty and the loop does not run.
  for (fs::path folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
    if (fs::is_directory(folder / "assets", error)) return folder / "assets";
  }
  // A build folder outside the checkout.
  return BRAWNIK_SOURCE_ASSETS;
}

}  // namespace

fs::path AssetPath(std::string_view name) { return AssetFolder() / name; }

bool AssetExists(std::string_view name) {
  std::error_code error;
  return fs::is_regular_file(AssetPath(name), error);
}

std::string ReadAsset(std::string_view name) { return ReadFile(AssetPath(name)); }

std::vector<std::string> ListAssets(std::string_view folder, std::string_view extension) {
  const fs::path root = AssetFolder();
  std::error_code error;
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root / folder, error)) {
    // Relative to the assets folder and not to `folder`, so the name can go straight to ReadAsset.
    if (entry.path().extension() == extension) names.push_back(entry.path().lexically_relative(root).string());
  }
  // A folder that cannot be opened leaves nothing to loop over, so the check can wait until here.
  if (error) throw FileError(root / folder, error.message());
  // The file system lists entries in no particular order.
  std::ranges::sort(names);
  return names;
}

}  // namespace brawnik
