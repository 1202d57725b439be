#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/model/model_part.h"
#include "platform/model/palette.h"
#include "platform/scene/mesh.h"

namespace brawnik {

// The service that turns model files into meshes: "objects/pencil" is assets/models/objects/pencil.json, in the format
// of docs/models.md. A model is read and built when it is first asked for, and then kept.
class ModelLibrary {
 public:
  // The detail for a MeshView's distant mesh.
  static constexpr float kDistantDetail = 0.4f;

  ModelLibrary();
  ModelLibrary(std::filesystem::path folder, Palette palette);

  // Half the detail gives about a third of the triangles. Throws FileError, naming the file and the field at fault.
  MeshRef Get(const std::string& name, float detail = 1);
  // The same, but not kept: for a mesh that is needed once.
  MeshRef Build(const std::string& name, float detail);
  bool Has(const std::string& name) const;
  // Reads and checks a model without building it, so that a damaged file shows at start-up. Throws as Get does.
  void Preload(const std::string& name) { Load({name}); }
  const Palette& Colors() const { return palette_; }

 private:
  std::filesystem::path FileOf(const std::string& name) const;
  // `includers` are the models being loaded that lead to this one, itself last.
  void Load(const std::vector<std::string>& includers);
  void Check(const modelling::ModelPart& part, const std::string& field, const std::vector<std::string>& includers);

  std::filesystem::path folder_;
  Palette palette_;
  std::map<std::string, modelling::ModelPart> models_;
  std::map<std::pair<std::string, float>, MeshRef> meshes_;
};

}  // namespace brawnik
