/*
 * Builds one lifter's model below a root: skeleton, skinned meshes, hand grips, face and both sets
 * of hair. Shared data comes from the FigureKit service, while scene objects are made anew for
 * each figure. The order matters, because later steps look up bones by name and hand finished
 * parts to the components that drive them.
 */
#include "scenes/lifter/figure.h"

#include "core/character/physique.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene_object.h"
#include "scenes/lifter/figure_kit.h"

namespace brawnik {
namespace {

SceneObject& AddPoint(SceneObject& parent, std::string name, Vec3 place) {
  SceneObject& point = parent.AddChild(std::move(name));
  point.SetLocalPosition(place);
  return point;
}

Material DecalLook(TextureRef picture) {
  return {.texture = std::move(picture), .blend = Material::Blend::Alpha, .rim = 0};
}

std::vector<Handle<SceneObject>> BuildSkeleton(SceneObject& model, const BodyPlan& plan) {
  std::vector<Handle<SceneObject>> bones;
  for (const BodyPlan::Bone& bone : plan.bones) {
    // The first bone hangs on the model itself. Any other looks its parent up among the bones made
    // so far, so the plan must list parents before children: the bone at index 5 can only hang on
    // one of 0 to 4.
    SceneObject& parent = bones.empty() ? model : *bones[plan.BoneIndex(bone.parent)];
    bones.push_back(AddPoint(parent, bone.name, bone.at.front()));
    bones.back()->SetLocalRotation(FromJointAngles(bone.restAngles.value_or(bone.angles)));
  }
  return bones;
}

Figure::Hand BuildHand(SceneObject& model, const std::string& side, int layer, std::string trigger) {
  const FigureKit& kit = Service<FigureKit>();
  // Found by name and used at once, so the skeleton must already hang below the model.
  SceneObject& hand = *model.Find("Hand" + side);
  // `point` starts at the lower grip, the place for the thinnest body; the two siblings mark the
  // ends of its range.
  return {layer, std::move(trigger), &AddPoint(hand, "Grip" + side, kit.gripLower),
          &AddPoint(hand, "Grip Lower", kit.gripLower), &AddPoint(hand, "Grip Upper", kit.gripUpper)};
}

SceneObject& AddHair(SceneObject& head, std::string name, const FigureKit::Hair& style) {
  SceneObject& hair = head.AddChild(std::move(name));
  hair.Add<MeshView>(style.near, Material{.rim = 0.25f, .gloss = 0.12f}).distantMesh = style.distant;
  hair.Hide();
  return hair;
}

Figure::Gender BuildGender(SceneObject& head, const FigureKit::Look& look) {
  return {&AddHair(head, "Hair", look.hair), &AddHair(head, "Tucked hair", look.tuckedHair), look.face, look.skinId};
}

}  // namespace

Figure BuildFigure(SceneObject& root) {
  const FigureKit& kit = Service<FigureKit>();
  SceneObject& model = root.AddChild("Model");
  Figure figure;

  figure.body = &model.AddChild("Body").Add<MeshView>(kit.body);
  figure.body->bones = BuildSkeleton(model, *kit.plan);
  figure.body->distantMesh = kit.distantBody;
  figure.body->distantBelow = 0.5f;
  MeshView& definition = model.AddChild("Definition").Add<MeshView>(kit.definition, DecalLook(kit.definitionPicture));
  // The same bones as the body, so that the lines on the belly move with the skin beneath them.
  definition.bones = figure.body->bones;
  figure.shapedMeshes = {figure.body, &definition};
  figure.hands = {BuildHand(model, ".R", 1, "BicepRight"), BuildHand(model, ".L", 2, "BicepLeft")};
  // Not on the head's bone: a jump for joy is no new best height.
  figure.headTop = &AddPoint(model, "Head Top", {0, kit.height, 0});

  // Face, hat and hair all hang on this point, so their meshes are laid out around the head's
  // centre and not around its bone.
  SceneObject& head = AddPoint(*model.Find("Head"), "Head Centre", kit.headCentre);
  figure.face = &head.AddChild("Face").Add<MeshView>(kit.faces.at(""), DecalLook(kit.boy.face));
  figure.hatParent = &head.AddChild("Hat");
  figure.male = BuildGender(head, kit.boy);
  figure.female = BuildGender(head, kit.girl);

  model.Add<Physique>(kit.plan, *figure.body, definition, kit.definitionOpacity);
  figure.animator = &model.Add<Animator>(kit.animation);
  model.Add<FacialExpression>(kit.faces, *figure.animator, *figure.face);
  return figure;
}

}  // namespace brawnik
