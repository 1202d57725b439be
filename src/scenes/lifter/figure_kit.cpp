/*
 * Loads what all figures share and prepares it once. The body plan comes first, since both body
 * meshes are built from it; the face and the belly's definition are then cut out of the finished
 * body, so that they fit its surface. The file entries above the constructor only carry the JSON
 * until it has been turned into meshes and pictures.
 */
#include "scenes/lifter/figure_kit.h"

#include "platform/animation/motion_file.h"
#include "platform/model/body/body_mesh.h"
#include "platform/model/model_library.h"
#include "platform/render/image_file.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/assets.h"

namespace brawnik {
namespace {

constexpr int kFaceSheetWidth = 768, kDefinitionWidth = 224;
constexpr float kPatchLift = 0.015f;

struct LookEntry {
  std::string hair, tuckedHair, face, skin;

  void MapJson(JsonMapper& json) {
    json.Required("hair", hair);
    json.Required("tuckedHair", tuckedHair);
    json.Required("face", face);
    json.Required("skin", skin);
  }
  FigureKit::Look Load() const {
    ModelLibrary& models = Service<ModelLibrary>();
    // Both hair models go through the same steps: one mesh at the default detail and one at the
    // distant detail.
    const auto style = [&](const std::string& model) {
      return FigureKit::Hair{models.Get(model), models.Get(model, ModelLibrary::kDistantDetail)};
    };
    return {style(hair), style(tuckedHair), DeferSvgAsset(face, kFaceSheetWidth), skin};
  }
};

struct DefinitionEntry {
  std::string picture;
  Vec4 region;
  ByBuild<float> opacity;

  void MapJson(JsonMapper& json) {
    json.Required("picture", picture);
    json.Required("region", region);
    json("opacity", opacity);
    // An empty table would leave the definition without any opacity, so loading reports it here.
    if (opacity.empty()) json.Fail("opacity", "needs a value for at least one build");
  }
};

struct FigureFile {
  float height = 0;
  Vec3 headCentre, gripLower, gripUpper;
  Vec4 faceRegion;                                    // left, top, right and bottom on the skin picture
  std::vector<std::vector<std::string>> expressions;  // the rows of a face sheet
  DefinitionEntry definition;
  LookEntry boy, girl;

  void MapJson(JsonMapper& json) {
    json.Required("height", height);
    json.Required("headCentre", headCentre);
    json.Required("gripLower", gripLower);
    json.Required("gripUpper", gripUpper);
    json.Required("faceRegion", faceRegion);
    json.Required("expressions", expressions);
    json.Required("definition", definition);
    json.Required("boy", boy);
    json.Required("girl", girl);
  }
};

Mesh PatchOf(const Mesh& body, const BodyPlan& plan, Vec4 region) {
  // The file gives the region in units of the skin picture, while the cut takes fractions of it:
  // an edge at a quarter of the picture's size becomes 0.25.
  region /= plan.pictureSize;
  return CutPatch(body, {{region.x, region.y}, {region.z, region.w}}, kPatchLift);
}

// A cell of the sheet is the head seen from the front, two units square.
FacialExpression::Meshes MakeFaces(const FigureFile& file, const Mesh& body, const BodyPlan& plan) {
  Mesh face;
  // Read from right to left: the inverse bind brings the patch into the space of the head's bone,
  // then the shift puts the head's centre at the origin. The figure hangs the face on a point at
  // that centre.
  face.Append(PatchOf(body, plan, file.faceRegion),
              glm::translate(Mat4{1}, -file.headCentre) * body.inverseBinds[plan.BoneIndex("Head")]);
  FacialExpression::Meshes faces;
  for (std::size_t row = 0; row < file.expressions.size(); ++row) {
    // The columns are counted for each row, so a shorter row has wider cells and still fills the
    // sheet's width.
    const Vec2 cells(file.expressions[row].size(), file.expressions.size());
    for (std::size_t column = 0; column < file.expressions[row].size(); ++column) {
      for (Vertex& vertex : face.vertices) {
        // Worked out from the position, not from the old uv, so one patch serves all cells. Y is
        // flipped because rows count downwards. On a sheet of 4 columns and 2 rows, the vertex at
        // (0, 0) in column 1, row 0 gets (1.5 / 4, 0.5 / 2) = (0.375, 0.25).
        vertex.uv = (Vec2(column, row) + Vec2{1 + vertex.position.x, 1 - vertex.position.y} / 2.f) / cells;
      }
      faces[file.expressions[row][column]] = Share(face);
    }
  }
  return faces;
}

}  // namespace

// Members are initialised in the order of their declaration, so `plan` must stay declared before
// the two bodies that read it.
FigureKit::FigureKit()
    : plan(std::make_shared<BodyPlan>(LoadAsset<BodyPlan>("character/body.json"))),
      animation(std::make_shared<MotionGraph>(LoadMotionGraph("character/animator.json", ReadAsset))),
      body(Share(BuildBodyMesh(*plan))),
      distantBody(Share(BuildBodyMesh(plan->Coarser()))) {
  const auto file = LoadAsset<FigureFile>("character/figure.json");
  faces = MakeFaces(file, *body, *plan);
  definition = Share(PatchOf(*body, *plan, file.definition.region));
  definitionPicture = DeferSvgAsset(file.definition.picture, kDefinitionWidth);
  definitionOpacity = file.definition.opacity;
  boy = file.boy.Load();
  girl = file.girl.Load();
  height = file.height;
  headCentre = file.headCentre;
  gripLower = file.gripLower;
  gripUpper = file.gripUpper;
}

}  // namespace brawnik
