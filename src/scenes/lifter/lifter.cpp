/*
 * Turns the design files into a template that makes complete lifters. The files are read once,
 * when the template is made; each use then creates a root with a CharacterController and lets the
 * helpers add figure, camera rig and name below it. The helpers share no state but the controller,
 * whose fields they fill with the parts they have made. From then on the animation events call
 * back into that controller.
 */
#include "scenes/lifter/lifter.h"

#include "core/character/animation_relays.h"
#include "core/character/character_controller.h"
#include "platform/animation/animator.h"
#include "platform/paint/paintable.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/mesh_view.h"
#include "platform/storage/assets.h"
#include "platform/ui/world_canvas.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/widgets.h"
#include "scenes/lifter/figure.h"
#include "scenes/lifter/figure_kit.h"
#include "screens/creator/username.h"
#include "screens/paint/skin.h"
#include "screens/paint/thumbnail_chracter.h"

namespace brawnik {
namespace {

struct LifterDesign {
  Vec3 cameraPivot, cameraOffset;
  float cameraRotationSpeed = 1, cameraZoomSpeed = 1;
  float maxSizeOfObject = 3;
  float nameHeight = 0;
  GrowthTable growth;

  // Not mapped below: LifterTemplate fills them from a second file, and in LifterGrowth they stay
  // empty.
  std::vector<CharacterUpgrade> upgrades;
  Template<> confetti = effects::Confetti(), fever = effects::Fever();

  void MapJson(JsonMapper& json) {
    // The keys are spelled as in the file, mixed casing included, so renaming one here means
    // renaming it there too.
    json.Required("cameraPivot", cameraPivot);
    json.Required("cameraOffset", cameraOffset);
    json.Required("CameraRotationSpeed", cameraRotationSpeed);
    json.Required("CameraZoomSpeed", cameraZoomSpeed);
    json.Required("MaxSizeOfObject", maxSizeOfObject);
    json.Required("nameHeight", nameHeight);
    json.Required("MuscleScaleBound", growth);
  }
};

SceneObject& AddPoint(SceneObject& parent, std::string name, Vec3 position) {
  SceneObject& point = parent.AddChild(std::move(name));
  point.SetLocalPosition(position);
  return point;
}

void AddFigure(CharacterController& lifter) {
  const Figure figure = BuildFigure(lifter.Object());
  lifter.animator = figure.animator;
  lifter.Body = figure.body;
  lifter.Face = figure.face;
  lifter.BlendShapeSkinnedMeshRenderers.assign(figure.shapedMeshes.begin(), figure.shapedMeshes.end());
  lifter.CharacterHeadTopPoint = figure.headTop;
  lifter.HeadCustomizationParent = figure.hatParent;
  lifter.Male = {figure.male.hair, figure.male.tuckedHair, figure.male.defaultSkinId, figure.male.face};
  lifter.Female = {figure.female.hair, figure.female.tuckedHair, figure.female.defaultSkinId, figure.female.face};
  // Keeps the figure's order, main hand first. The animation events name a hand by its index, so
  // index 0 must stay the hand on layer 1 and index 1 the one on layer 2.
  for (const Figure::Hand& hand : figure.hands) {
    lifter.Hands.push_back({.AnimatorIndex = hand.layer,
                            .HandPoint = hand.point,
                            .HandPointLower = hand.lower,
                            .HandPointUpper = hand.upper,
                            .TriggerName = hand.trigger});
  }
  // Comes after the loop, so that it finds both hands in the list.
  lifter.RestoreHands();

  SceneObject& model = figure.animator->Object();
  // The relays go on the animator's own object. "Lift" ends in Bicep, and "AnimFinish" passes the
  // hand's index on to the controller.
  lifter._paintable = figure.body->Object().Add<Paintable>(Skin::kPictureSize);
  model.Add<ThumbnailChracter>().meshRenderer = figure.body;
  model.Add<LiftEvent>().OnLift.Connect(lifter, [&lifter] { lifter.Bicep(); });
  model.Add<AnimFinishEvent>().OnAnimFinish.Connect(lifter, [&lifter](int hand) { lifter.AnimFinishEvent(hand); });
}

// The pivot rests at the origin of a rig, so that the camera's offset is also its direction.
void AddCameraRig(CharacterController& lifter, const LifterDesign& design) {
  lifter.CameraCenter = AddPoint(lifter.Object(), "Camera rig", design.cameraPivot).AddChild("CameraCenter");
  // A child of the pivot, so turning the pivot swings this point around it at a fixed distance:
  // with an offset of length 10 it stays 10 units away.
  lifter.CameraPosition = AddPoint(*lifter.CameraCenter, "CameraPosition", design.cameraOffset);
  lifter.CameraRotationSpeed = design.cameraRotationSpeed;
  lifter.CameraZoomSpeed = design.cameraZoomSpeed;
}

void AddHeader(CharacterController& lifter, const LifterDesign& design) {
  SceneObject& header = AddPoint(lifter.Object(), "Header", {0, design.nameHeight, 0});
  ui::WorldCanvas& canvas = ui::MakeWorldCanvas(header, "Header canvas", {230, 70}, 0.012f);
  lifter.UsernameHeader = header.Add<Username>();
  lifter.UsernameHeader->Text = kit::Label(canvas, "Name", ui::Fill(), "", 48);
}

}  // namespace

// Loads a whole LifterDesign, effect templates included, just to take the growth table from it, so
// a caller that needs the table often does better to keep it.
GrowthTable LifterGrowth() { return LoadAsset<LifterDesign>("data/lifter.json").growth; }

Template<CharacterController> LifterTemplate() {
  // Shared with the lambda, which keeps the design alive after this function returns, and lets
  // copies of the template use one design.
  const auto design = std::make_shared<LifterDesign>(LoadAsset<LifterDesign>("data/lifter.json"));
  design->upgrades = LoadAsset<CharacterController::UpgradeData>("data/upgrades.json").upgrades;
  // Asking for the service is the whole purpose of this line; its result is not needed here.
  Service<FigureKit>();  // so that a damaged asset stops the scene from loading

  return [design](SceneObject& parent) -> CharacterController& {
    SceneObject& root = parent.AddChild("Lifter");
    root.Hide();  // until LoadPlayer
    CharacterController& lifter = root.Add<CharacterController>();
    lifter.MuscleScaleBound = design->growth;
    lifter.MaxSizeOfObject = design->maxSizeOfObject;
    lifter.upgrades = design->upgrades;
    lifter.Confetti = design->confetti;
    // The two points mark a range of heights above the root, from 2 to 6 units.
    lifter.MoneySpawnPoints = {AddPoint(root, "Lowest coin", {0, 2, 0}), AddPoint(root, "Highest coin", {0, 6, 0})};
    // Made below the root, so the effect moves with the lifter, and hidden at once, so that a new
    // lifter doesn't start in fever.
    lifter.FeverTransforms.emplace_back(design->fever.Make(root))->Hide();
    // The controller has to exist by now, as this and the later helpers write into its fields.
    AddFigure(lifter);
    AddBlobShadow(root, 2.4f);
    AddCameraRig(lifter, *design);
    AddHeader(lifter, *design);
    return lifter;
  };
}

}  // namespace brawnik
