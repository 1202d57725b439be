/*
 * Turns data/boosts.json into the catalogue and mini popups that the boost managers use. One
 * BoostFile reads it in three passes: the kinds become hidden originals under the holder, and then
 * the catalogue and the popups look up those originals by kind name. Entries of one kind therefore
 * share a single original. An unknown kind, or an entry without its texts, is reported through
 * JsonMapper::Fail.
 */
#include "scenes/boosts/boost_content.h"

#include <map>
#include <string>

#include "platform/storage/assets.h"
#include "platform/storage/json.h"
#include "rivals/powerups/powerup.h"
#include "scenes/boosts/boost_kinds.h"

namespace brawnik {
namespace {

// A record together with the kind of boost that it offers and its colour, which its own JSON leaves out.
template <class Record>
struct Authored {
  // The loops below see their entries as const, yet can still complete the record behind this
  // pointer and hand it on without copying it.
  std::shared_ptr<Record> record = std::make_shared<Record>();
  std::string kind;
  Color color;

  void MapJson(JsonMapper& json) {
    record->MapJson(json);
    json.Required("kind", kind);
    json.Required("color", color);
  }
};

class BoostFile {
 public:
  explicit BoostFile(SceneObject& holder) : holder_(holder) {}

  void MapJson(JsonMapper& json) {
    // The kinds must come first, because Original finds only what this pass has put into
    // originals_.
    ReadKinds(json);
    ReadCatalogue(json);
    ReadMiniPopups(json);
  }

  BoostContent content;

 private:
  void ReadKinds(JsonMapper& json) {
    std::map<std::string, BoostKind> kinds;
    json.Required("kinds", kinds);
    for (const auto& [name, kind] : kinds) {
      const Template<Powerup> copies = BoostTemplate(name, kind);
      if (!copies) json.Fail("kinds", "there is no kind of boost named " + name);
      Powerup& original = copies.Make(holder_);
      // The original carries the template that made it, so more boosts of its kind can be made
      // from it.
      original.copies = copies;
      originals_[name] = &original;
    }
  }

  void ReadCatalogue(JsonMapper& json) {
    std::vector<Authored<PowerupClass>> entries;
    json.Required("catalogue", entries);
    for (const auto& [entry, kind, color] : entries) {
      if (entry->powerupName.empty() || entry->description.empty()) {
        json.Fail("catalogue", "every entry needs a powerupName and a description");
      }
      entry->powerup = Original(json, "catalogue", kind);
      // The catalogue has no pictures of its own: both visuals come from the kind's original.
      entry->Visual = entry->VisualIcon = entry->powerup->Visual;
      entry->PowerupColor = color;
      content.catalogue.push_back(entry);
    }
  }

  void ReadMiniPopups(JsonMapper& json) {
    std::vector<Authored<MiniPopup>> popups;
    Authored<MiniPopup> feverPopup;
    json.Required("miniPopups", popups);
    json.Required("feverPopup", feverPopup);
    for (const auto& popup : popups) content.miniPopups.push_back(Completed(json, "miniPopups", popup));
    content.feverPopup = Completed(json, "feverPopup", feverPopup);
  }

  std::shared_ptr<MiniPopup> Completed(JsonMapper& json, std::string_view key, const Authored<MiniPopup>& popup) const {
    popup.record->PopupPowerup = Original(json, key, popup.kind);
    popup.record->PopupColor = popup.color;
    return popup.record;
  }

  Powerup& Original(JsonMapper& json, std::string_view key, const std::string& kind) const {
    if (!originals_.contains(kind)) json.Fail(key, "the kind " + kind + " is not listed under \"kinds\"");
    return *originals_.at(kind);
  }

  SceneObject& holder_;
  std::map<std::string, Powerup*> originals_;
};

}  // namespace

BoostContent LoadBoostContent(SceneObject& originals) {
  BoostFile file{originals};
  ReadJsonFile(AssetPath("data/boosts.json"), file);
  // The content is a member of a local, so without the explicit move it would be copied.
  return std::move(file.content);
}

}  // namespace brawnik
