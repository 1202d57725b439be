/*
 * Sets up paint mode in two steps. BuildSkins creates the PaintManager with the built-in skins,
 * and BuildPaintMode later adds the studio, the tools and the panels around that same manager.
 * What belongs to the mode hangs under one hidden scene object, which the manager is given as
 * PaintScene, so the mode appears and goes as a whole. The save messages are the exception and
 * live among the HUD's popups. The order inside BuildPaintMode matters, since later builders read
 * item groups and handles that earlier ones made.
 */
#include "scenes/paint/paint.h"

#include "core/game/game_manager.h"
#include "core/items/item_assets.h"
#include "platform/model/model_library.h"
#include "platform/render/image_file.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/mesh_view.h"
#include "scenes/hud/hud.h"
#include "scenes/kit/widgets_controls.h"
#include "scenes/paint/paint_panels.h"
#include "scenes/paint/paint_tray.h"
#include "screens/hub/ui_manager.h"
#include "screens/paint/paint_items.h"
#include "screens/paint/paint_manager.h"
#include "screens/paint/saved_skins_page.h"
#include "screens/paint/share_your_work.h"

namespace brawnik {
namespace {

using namespace palette;
using namespace ui;

// Far in front of the map, where no giant can reach into it.
constexpr Vec3 kStudioPlace{0, 0, 600};

struct SkinDesign {
  std::string id, picture;

  void MapJson(JsonMapper& json) {
    json.Required("id", id);
    json.Required("picture", picture);
  }
};

const ItemGroup& AddItemGroup(GameManager& game, std::string name, ItemGroup::Items items) {
  ItemGroup& group = game.itemGroups.emplace_back();
  group.ItemGroupName = std::move(name);
  group.GroupColor = kPink;
  group.IncerimentalUnlock = false;
  group.items = std::move(items);
  return group;
}

SceneObject& BuildStudio(SceneObject& parent) {
  ModelLibrary& models = Service<ModelLibrary>();
  SceneObject& studio = parent.AddChild("Studio");
  studio.SetLocalPosition(kStudioPlace);
  // The room is drawn from both sides, so its walls do not vanish when they are seen from behind,
  // and unlit, so its colours do not depend on the scene's lights.
  studio.Add<MeshView>(models.Get("studio/room"), Material{.unlit = true, .twoSided = true});
  studio.AddChild("Props").Add<MeshView>(models.Get("studio/props"), Material{.gloss = 0.2f});
  return studio;
}

void BuildSideButtons(Parent canvas, PaintManager& manager, ShareYourWork& share) {
  // Gives the place of a side button, counted down from a top corner and mirrored between left and
  // right. Row 2 on the right is at x = -72, y = -74 - 264 = -338.
  const auto side = [](Vec2 corner, int row) {
    return At(corner, {corner == kTopLeft ? 72 : -72, -74 - 132.f * row}, kit::kSideButtonSize);
  };
  const auto left = [&](int row, std::string name, Color color, std::string icon, std::string label) -> Button& {
    return kit::SideButton(canvas, std::move(name), side(kTopLeft, row), color, std::move(icon), std::move(label));
  };
  kit::OnClick(left(0, "PaintClose", kRed, "home", "BACK"), manager, &PaintManager::SwitchToIdle);
  // Reads through manager.SavedSkinsPage at once, so the skins page must be built and assigned
  // before this function runs.
  kit::OnClick(left(1, "Skins", kTeal, "skins", "SKINS"), *manager.SavedSkinsPage, &SavedSkinsPage::OpenClosePage);
  kit::OnClick(left(2, "Share", kOrange, "share", "SHARE"), share, &ShareYourWork::OpenCloseShare);

  // The save button is wider than the others and takes the place of row 0 on the right, which is
  // why undo starts at row 1.
  BuildSaveButton(canvas, "SavePaint", At(kTopRight, {-122, -66}, {208, 92}), manager);
  manager.UndoButton = kit::SideButton(canvas, "Undo", side(kTopRight, 1), kBlue, "undo", "UNDO");
  manager.RedoButton = kit::SideButton(canvas, "Redo", side(kTopRight, 2), kBlue, "redo", "REDO");
  kit::OnClick(*manager.UndoButton, manager, &PaintManager::Undo);
  kit::OnClick(*manager.RedoButton, manager, &PaintManager::Redo);
}

Slider& BuildCameraSlider(Parent canvas, std::string name, Vec2 corner, std::string icon) {
  // A solid holder, so that a near miss of the thin track paints nothing.
  Widget& holder = Make(canvas, name + "Holder", At(corner, {corner == kBottomLeft ? 132 : -132, 432}, {244, 72}));
  holder.solid = true;
  kit::Icon(holder, "Icon", At(kLeft, {30, 0}, {56, 56}), std::move(icon));
  return kit::Slider(holder, std::move(name), At(kRight, {-92, 0}, {168, 36}), kBlue);
}

}  // namespace

PaintManager& BuildSkins(SceneObject& root) {
  PaintManager& manager = root.AddChild("Paint manager").Add<PaintManager>();
  for (const SkinDesign& skin : LoadAsset<std::vector<SkinDesign>>("character/skins.json")) {
    // Both textures come from the same picture at two sizes, and neither is drawn here by
    // LoadSvgAsset; they are handed over as deferred assets.
    manager.SavedSkins.push_back(
        std::make_shared<Skin>(Skin{.Guid = skin.id,
                                    .isLocal = true,
                                    .SkinTexture = DeferSvgAsset(skin.picture, Skin::kPictureSize),
                                    .distantTexture = DeferSvgAsset(skin.picture, Skin::kDistantPictureSize)}));
  }
  return manager;
}

void BuildPaintMode(SceneObject& root, PaintManager& manager, GameManager& game, const Hud& hud) {
  SceneObject& scene = root.AddChild("Paint scene");
  // Hidden before anything is added, so the studio and both canvases stay out of sight until the
  // manager shows PaintScene.
  scene.Hide();
  manager.PaintScene = scene;
  manager.PaintSpawnPoint = BuildStudio(scene);
  manager.nearPivotLift = 1.3f;
  manager.farPivotLift = -1.7f;
  manager.studioFieldOfView = 58;

  Canvas& canvas = MakeCanvas(scene, "PaintCanvas", sort_order::kModes);
  manager.CameraRotateSlider = BuildCameraSlider(canvas, "Turn", kBottomLeft, "turn");
  manager.ZoomSlider = BuildCameraSlider(canvas, "Zoom", kBottomRight, "zoom");
  // Both groups have to be loaded before the tray, which makes one button for every item it finds
  // in them.
  const ItemGroup& brushes = AddItemGroup(game, "Brush", LoadItems<PaintBrush>("data/brushes.json"));
  const ItemGroup& colors = AddItemGroup(game, "Color", LoadItems<PaintColor>("data/paint_colors.json"));
  BuildPaintTray(canvas, manager, brushes, colors);

  // A canvas of its own with another sort order, so that the panels open over the tray and the
  // sliders.
  Canvas& panels = MakeCanvas(scene, "PaintPanels", sort_order::kPages);
  BuildColorPicker(panels, manager);
  // Assigned before BuildSideButtons, which connects its skins button to this page. The share
  // panel needs no such step, because it is passed in directly.
  manager.SavedSkinsPage = BuildSkinsPage(panels);
  BuildSideButtons(canvas, manager, BuildSharePanel(panels));
  BuildSaveReminder(panels, manager);
  // These outlast the mode, which closes when the player saves from the reminder.
  BuildSaveMessages(hud.popups, manager);

  kit::OnClick(hud.paintButton, hud.manager, &UIManager::SwitchToPaint);
}

}  // namespace brawnik
