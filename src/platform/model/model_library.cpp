/*
 * Reads model files on first use, checks them along with the models they include, and hands out
 * built meshes. Get keeps one mesh per name and detail, while Build makes a fresh one; both rely
 * on Load to fill the map of parsed models. Load and Check call each other, so once Load returns,
 * a model and what it includes, however deep, are in that map.
 */
#include "platform/model/model_library.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/model/model_builder.h"
#include "platform/storage/assets.h"

namespace brawnik {

using modelling::ModelPart;

ModelLibrary::ModelLibrary() : ModelLibrary(AssetPath("models"), LoadAsset<Palette>("palette.json")) {}

ModelLibrary::ModelLibrary(std::filesystem::path folder, Palette palette)
    : folder_(std::move(folder)), palette_(std::move(palette)) {}

MeshRef ModelLibrary::Get(const std::string& name, float detail) {
  // If Build throws, the empty entry stays behind and the next call tries again.
  MeshRef& mesh = meshes_[{name, detail}];
  if (!mesh) mesh = Build(name, detail);
  return mesh;
}

MeshRef ModelLibrary::Build(const std::string& name, float detail) {
  Load({name});
  // Load has already brought in the included models, so at() finds them.
  const auto findModel = [this](const std::string& included) -> const ModelPart& { return models_.at(included); };
  return Share(modelling::BuildModel(models_.at(name), palette_, findModel, detail));
}

bool ModelLibrary::Has(const std::string& name) const { return std::filesystem::is_regular_file(FileOf(name)); }

std::filesystem::path ModelLibrary::FileOf(const std::string& name) const { return folder_ / (name + ".json"); }

void ModelLibrary::Load(const std::vector<std::string>& includers) {
  const std::string& name = includers.back();
  if (models_.contains(name)) return;
  ModelPart model;
  ReadJsonFile(FileOf(name), model);
  // Runs before the model is stored, so a rejected file never enters models_ and is read anew next
  // time.
  Check(model, "", includers);
  models_.emplace(name, std::move(model));
}

// Checks what a file cannot know by itself: the names of colours and of other models.
void ModelLibrary::Check(const ModelPart& part, const std::string& field, const std::vector<std::string>& includers) {
  const auto reject = [&](std::string_view key, const std::string& value, std::string_view problem) {
    throw FileError(FileOf(includers.back()), fmt::format("{}{}: \"{}\" {}", field, key, value, problem));
  };
  const auto checkColors = [&](std::string_view key, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      if (!palette_.Find(name)) reject(key, name, "is neither in the palette nor of the form #rrggbb");
    }
  };
  checkColors("color", part.color.names);
  checkColors("row.colors", part.row.colors.names);
  checkColors("ring.colors", part.ring.colors.names);
  if (!part.fade.empty()) checkColors("fade", {part.fade});

  if (part.kind == ModelPart::Kind::Model) {
    if (!Has(part.model)) reject("model", part.model, "does not exist");
    // With a including b and b including a, includers is {a, b} when b's part names a, and the
    // recursion stops here.
    if (std::ranges::count(includers, part.model) > 0) reject("model", part.model, "ends up including itself");
    // A copy, so that sibling parts may include the same model.
    std::vector<std::string> chain = includers;
    chain.push_back(part.model);
    Load(chain);
  }
  for (std::size_t i = 0; i < part.parts.size(); ++i) {
    Check(part.parts[i], fmt::format("{}parts[{}].", field, i), includers);
  }
}

}  // namespace brawnik
