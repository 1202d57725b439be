/*
 * Sets up the play scene around one GameManager. Cameras and timer are made at once, while the map
 * and the lifter are handed over as templates for the manager to make. The hats are added as a
 * further item group beside the map's own weights.
 */
#include "scenes/lifter/lifting.h"

#include "core/game/game_manager.h"
#include "core/items/item_assets.h"
#include "core/items/item_kinds.h"
#include "core/items/map.h"
#include "core/markers/game_timer_manager.h"
#include "platform/scene/follow_camera.h"
#include "scenes/kit/palette.h"
#include "scenes/lifter/lifter.h"
#include "scenes/world/world.h"

namespace brawnik {
namespace {

struct MapDesign : MapRecord {
  int version = 0;

  void MapJson(JsonMapper& json) {
    MapRecord::MapJson(json);
    json.Required("MapName", MapName);
    json.Required("version", version);
  }
};

// The map is made only once, so its copy can take the items and the scenery as they are.
Template<Map> MapTemplate(SceneObject& root) {
  MapDesign design = LoadAsset<MapDesign>("data/map.json");
  // The group's name, colour and items don't come from the map's file entry, so they are set
  // before the template copies the design.
  design.ItemGroup.ItemGroupName = "Weight";
  design.ItemGroup.GroupColor = palette::kBlue;
  design.ItemGroup.items = LoadItems<LiftObjectData>("data/lift_objects.json");
  // Built here and not in the lambda: the world hangs below the scene's root, and the map only
  // refers to it.
  SceneObject& world = BuildWorld(root);
  world.Hide();

  return [design, &world](SceneObject& parent) -> Map& {
    Map& map = parent.AddChild("Map").Add<Map>();
    // Assigns just the record part, so the component keeps its place in the scene. `version` is
    // declared outside that record and needs its own line.
    static_cast<MapRecord&>(map) = design;
    map.version = design.version;
    map.Environment = world;
    map.SpawnPoint = map.Object().AddChild("Spawn point");
    return map;
  };
}

}  // namespace

GameManager& BuildLifting(SceneObject& root) {
  AddMainCamera(root);
  root.AddChild("Run timer").Add<GameTimerManager>();
  FollowCamera& camera = root.AddChild("Follow camera").Add<FollowCamera>();

  GameManager& game = root.AddChild("Game manager").Add<GameManager>();
  game.VirtualCamera = camera;
  game.Maps = {MapTemplate(root)};
  game.CharacterPrefab = LifterTemplate();
  game.SkyboxGradients = SkyGradients();

  ItemGroup& hats = game.itemGroups.emplace_back();
  hats.ItemGroupName = "Hats";
  hats.GroupColor = palette::kPink;
  hats.IncerimentalUnlock = false;
  hats.items = LoadItems<Hat>("data/hats.json");
  return game;
}

}  // namespace brawnik
