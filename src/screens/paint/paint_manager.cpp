/*
 * Moves the player from the map into the paint studio and back. SwitchToPaint stores the camera's
 * settings and starts the Paint routine, which sets the stage and, after a short wait, adds the
 * collider that strokes are aimed at. While inPaint is set, OnFrame updates the tools, the camera
 * and the stroke. SwitchToIdle either shows the reminder to save or calls Leave, which stops the
 * entry if it is still running and puts the map's state back.
 */
#include "screens/paint/paint_manager.h"

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "core/items/map.h"
#include "platform/animation/animator.h"
#include "platform/paint/paintable.h"
#include "platform/runtime/log.h"
#include "platform/scene/follow_camera.h"
#include "platform/scene/solid_mesh.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "screens/creator/username.h"
#include "screens/hub/ui_manager.h"
#include "screens/paint/paint_buttons_ui.h"
#include "screens/tutorial/onboard_ui.h"
#include "services/game/sdk_manager.h"
#include "services/sdk/tolvane.h"

namespace brawnik {
namespace {

constexpr const char* kPauseJob = "Paint";
constexpr float kStudioMuscle = 50;
constexpr float kNoThanksDelay = 2;

}  // namespace

void PaintManager::OnCreate() {
  if (BecomeInstance(Instance, *this)) LoadSkins();
}

void PaintManager::OnFirstFrame() { ConnectItems(); }

void PaintManager::OnFrame() {
  // paintable is first set by SwitchToPaint, and RefreshTools reads it without a test.
  if (!GameManager::instance->inPaint) return;
  RefreshTools();
  PlaceCamera();
  FollowPointer();
}

void PaintManager::SwitchToPaint() {
  GameManager& game = *GameManager::instance;
  // Entering twice would store the studio's field of view and zero damping as if they were the
  // map's, and Leave would then restore those.
  if (game.inPaint) return;
  const CharacterController& player = GameManager::Player();
  Tolvane::Event("PaintScreenOpen", GameManager::Level());
  ChangePaintMode(PaintMode::Paint);
  SDKManager::instance->AddPauseJob(kPauseJob);
  savedDamping_ = std::exchange(game.VirtualCamera->damping, Vec3{0});
  savedFieldOfView_ = std::exchange(game.VirtualCamera->fieldOfView, studioFieldOfView);
  cameraCenter = player.camDirection * 0.2f;
  // Entering selects no item, so the colour is applied by hand. The brush needs no such call, as
  // ContinueStroke reads it at each point.
  ColorSellectAction(*ColorGroup->SellectedItem);
  paintable = player._paintable;
  paintable->Activate();
  // Set before the routine starts, since its PlaceCamera reads both sliders: zoomed fully out and,
  // at 0.5, not turned.
  ZoomSlider->value = 1;
  CameraRotateSlider->value = 0.5f;
  entering_ = Start(Paint());
}

Routine PaintManager::Paint() {
  CharacterController& player = GameManager::Player();
  paintable->ClearTo(*player.SellectedSkin->SkinTexture);
  // SwitchToIdle takes CanUndo as the sign of unsaved strokes, so the history has to start empty.
  paintable->ForgetUndoSteps();
  SetCategory(*CategoryButtons.front());
  ShowStudio(true);
  player.Object().SetPosition(PaintSpawnPoint->Position());
  player.Object().SetLocalScale(1);
  player.BorrowMuscle(kStudioMuscle);
  player.GrowAtOnce();
  player.RestHands();
  // With the arms away from the body, every spot can be reached.
  player.animator->TakeRestPose();
  PlaceCamera();
  const Vec3 scale = player.Object().LocalScale();
  Log::Info(fmt::format("({:.2f}, {:.2f}, {:.2f}) Player Scale", scale.x, scale.y, scale.z));

  // The skeleton has followed the new shape by then.
  co_await Seconds(0.1);
  // The collider is a snapshot and does not follow the body, so it is taken only after the pose
  // and size have settled.
  player.Body->Object().Add<SolidMesh>(player.Body->Snapshot());
  paintable->FitToPose();
}

void PaintManager::SwitchToIdle() {
  if (!GameManager::instance->inPaint) return;
  Tolvane::Event("PaintScreenClosed", GameManager::Level());
  // Must come before CanUndo is asked, so that a stroke still in progress is closed as a step and
  // counts as unsaved.
  EndStroke();
  // With the reminder already up, a further call leaves without saving.
  if (paintable->CanUndo() && !ForgetToSave) return RemindToSave();
  Leave();
}

void PaintManager::RemindToSave() {
  ForgetToSave = true;
  NothanksButton->Hide();
  DontForgetToSave->Show();
  comingNoThanks_ = After(kNoThanksDelay, [this] { ShowNoThanks(); });
}

void PaintManager::KeepPainting() {
  ForgetToSave = false;
  // Otherwise the button would still turn up after the reminder was put away.
  comingNoThanks_.Stop();
  NothanksButton->Hide();
  DontForgetToSave->Hide();
}

void PaintManager::Leave() {
  const GameManager& game = *GameManager::instance;
  CharacterController& player = GameManager::Player();
  // Leaving during the short wait in Paint would otherwise let the routine add its collider after
  // the removal below.
  entering_.Stop();
  // Clears the reminder, so that the next visit starts without it.
  KeepPainting();
  SDKManager::instance->RemovePauseJob(kPauseJob);
  paintable->Deactivate();
  // Absent if the entry was stopped before it added one.
  if (auto* const collider = player.Body->Object().Get<SolidMesh>()) collider->Remove();
  ShowStudio(false);
  // Gives back what Paint borrowed; GrowAtOnce follows here as it does after the borrowing.
  player.ReturnMuscle();
  player.GrowAtOnce();
  player.RestoreHands();
  player.Object().SetPosition(game.CurrentMap->SpawnPoint->Position());
  player.CameraCenter->SetLocalPosition(player.CameraCenterDefaultPosition);
  // The studio's turn is not the map's: back on the map the player faces the camera again, giants in sight.
  player.CameraCenter->SetLocalAngles({0, 0, 0});
  player.CameraPosition->SetLocalPosition(cameraCenter + player.camDirection);
  game.VirtualCamera->damping = savedDamping_;
  game.VirtualCamera->fieldOfView = savedFieldOfView_;
  game.VirtualCamera->Cut();
}

// All that is one way in the studio and the other way on the map.
void PaintManager::ShowStudio(bool shown) const {
  GameManager& game = *GameManager::instance;
  game.inPaint = game.blockClicks = shown;
  game.inIdle = !shown;
  game.CurrentMap->Environment->SetShown(!shown);
  PaintScene->SetShown(shown);

  const UIManager& hub = *UIManager::instance;
  hub.IngameCanvas->SetEnabled(!shown);
  hub.OnboardUI->Object().SetShown(!shown);

  const CharacterController& player = GameManager::Player();
  player.animator->SetEnabled(!shown);
  player.UsernameHeader->Object().SetShown(!shown);
  for (const CharacterController::Hand& hand : player.Hands) hand.HandPointNonParent->SetShown(!shown);
  // Back on the map, the flames return only if the fever is still on.
  for (const Handle<SceneObject>& flames : player.FeverTransforms) flames->SetShown(!shown && player.FeverStarted);
}

void PaintManager::PlaceCamera() const {
  const CharacterController& player = GameManager::Player();
  const float zoom = ZoomSlider->value;
  // The slider's middle, 0.5, gives 0 degrees, and its ends 0 and 1 give -180 and 180, a full turn
  // in all.
  player.CameraCenter->SetLocalAngles({0, CameraRotateSlider->value * 360 - 180, 0});
  player.CameraCenter->SetLocalPosition(player.CameraCenterDefaultPosition +
                                        Vec3{0, Mix(nearPivotLift, farPivotLift, zoom), 0});
  // cameraCenter already holds 0.2 of camDirection, so the camera stands at 0.1 of it when zoomed
  // in and at 0.7 when zoomed out.
  player.CameraPosition->SetLocalPosition(cameraCenter + player.camDirection * Mix(-0.1f, 0.5f, zoom));
}

}  // namespace brawnik
