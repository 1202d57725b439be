/*
 * Builds the lifting battle against a rival: the ring with its two corners, the camera, the
 * screens and the button that opens it all. Everything but the button hangs below one "Versus"
 * object, which starts hidden and so keeps ring, camera and screens out of sight together.
 * BuildVersus fills in the VersusMatch on that object and hands it to the game, while the button
 * goes on the HUD and calls the UIManager.
 */
#include "scenes/rivals/versus.h"

#include "core/game/game_manager.h"
#include "platform/model/model_library.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/follow_camera.h"
#include "platform/scene/mesh_view.h"
#include "platform/storage/assets.h"
#include "platform/ui/stack.h"
#include "platform/ui/world_canvas.h"
#include "rivals/versus/battle_button.h"
#include "rivals/versus/versus_match.h"
#include "scenes/hud/hud.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/widgets.h"
#include "scenes/lifter/figure.h"
#include "scenes/rivals/versus_screens.h"
#include "screens/hub/ui_manager.h"

namespace brawnik {
namespace {

using namespace palette;
using namespace ui;

// Side is -1 for the left corner and 1 for the right. The right one stands at x = 2.7 with a turn
// of -3 degrees, the left one at -2.7 with +3, so the two mirror each other.
SceneObject& AddSpawnPoint(SceneObject& stage, std::string name, float side) {
  SceneObject& point = stage.AddChild(std::move(name));
  point.SetLocalPosition({2.7f * side, 0, 0});
  point.SetLocalAngles({0, -3 * side, 0});  // no more, for the fight's camera turns with the player
  return point;
}

SceneObject& BuildSilhouette(SceneObject& stage) {
  // Stands on the same spot as the opponent's corner, in place of a rival who is still being
  // looked for.
  SceneObject& silhouette = AddSpawnPoint(stage, "Silhouette", 1);
  silhouette.Hide();
  const Figure figure = BuildFigure(silhouette);
  figure.face->Object().Hide();
  // Unlit ink leaves a flat dark outline, and the face is hidden because it would still show on
  // it.
  figure.body->material = {.tint = kInk, .unlit = true};
  // The same weight on each shaped mesh keeps their shapes in step.
  for (MeshView* mesh : figure.shapedMeshes) mesh->SetShapeWeight(0, 50);

  // Hangs from the hat's parent, so it goes where the figure's head goes.
  SceneObject& mark = figure.hatParent->AddChild("Question mark");
  kit::Label(MakeWorldCanvas(mark, "Canvas", {100, 120}, 0.016f), "Searching", Fill(), "?", 100);
  return silhouette;
}

void BuildRing(VersusMatch& match) {
  SceneObject& stage = match.Object().AddChild("Stage");
  match.Stage = stage;
  match.Ring = stage.AddChild("Ring");
  match.Ring->Add<MeshView>(Service<ModelLibrary>().Get("rivals/ring"));
  match.SpawnPointPlayer = AddSpawnPoint(stage, "Player's corner", -1);
  match.SpawnPointEnemy = AddSpawnPoint(stage, "Opponent's corner", 1);
  match.MatchingSilhouette = BuildSilhouette(stage);

  // Camera and focus hang on the match and not on the stage, so changes to the stage do not move
  // them.
  SceneObject& camera = match.Object().AddChild("Battle camera");
  camera.SetLocalPosition({0, 9, 27});
  SceneObject& focus = match.Object().AddChild("Focus");
  // From 9 high and 27 back, looking at a height of 4.2 means looking down 4.8 over 27, about 10
  // degrees.
  focus.SetLocalPosition({0, 4.2f, 0});
  FollowCamera& wish = camera.Add<FollowCamera>();
  wish.lookAt = focus;
  wish.priority = 1;
  match.vcam = camera;
  match.fightCameraDistance = 1.66f;
}

void BuildBattleButton(const Hud& hud) {
  Button& button = kit::SideButton(hud.modeButtons, "Battle", Sized(kit::kSideButtonSize), kRed, "battle", "BATTLE");
  // Hidden at first; the manager gets the object below and can show it.
  button.Hide();
  kit::OnClick(button, hud.manager, &UIManager::OpenVersusScreen);
  hud.manager.BattleButton = button.Object();

  BattleButton& looks = button.Object().Add<BattleButton>();
  looks.button = button;
  looks.defBackground = kRed;
  looks.inactiveBackground = kGrey;
  Image& bar = kit::Box(button, "LockBar", At(kCenter, {0, 8}, {104, 36}), kInk);
  kit::Icon(bar, "Lock", At(kLeft, {16, 2}, {34, 34}), "lock");
  looks.LockLevelText = kit::Label(bar, "LockLevel", Inset(32, 0, 6, 0), "", 24);
  looks.LockBar = bar.Object();
  // Badge returns a widget inside the badge. Its parent is the whole sign, and that is what has to
  // be hidden or shown.
  looks.Indicatior = kit::Badge(button, "BattleReminder", At(kTopRight, {-6, -6}, {42, 42}), "!").Object().Parent();
  looks.Indicatior->Hide();
}

}  // namespace

void BuildVersus(SceneObject& root, const Hud& hud, GameManager& game) {
  SceneObject& object = root.AddChild("Versus");
  object.Hide();
  VersusMatch& match = object.Add<VersusMatch>();
  match.fakeUsernames = ReadAsset("data/player_names.txt");
  match.winconfetti = effects::Confetti();
  match.AdvantageColor = kGreen;
  match.MediumColor = kGold;
  match.DisadvantageColor = kRed;
  match.EnemyColors = {Color::Hex(0xFFB8B0), Color::Hex(0xFFC0F0), Color::Hex(0xFFE08A), Color::Hex(0xE0B898),
                       Color::Hex(0xFFC080)};
  // The game refers to the match from here on, although its object is still hidden.
  game.VersusMatch = match;

  BuildRing(match);
  BuildVersusScreens(match);
  BuildBattleButton(hud);
}

}  // namespace brawnik
