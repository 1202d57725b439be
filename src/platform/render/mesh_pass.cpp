/*
 * Turns lists of DrawItems into GL draws with variants of one shader. DrawSolid and DrawBlended
 * each pick their share of the list, sort it and pass it to DrawInOrder, which draws item by item
 * and then resets the GL state. The solid share should go first, because blended items test
 * against its depth but write none. Copies of meshes and compiled programs are kept between
 * frames.
 */
#include "platform/render/mesh_pass.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/storage/assets.h"

namespace brawnik {
namespace {

using enum Material::Blend;

// In focus distances, so that the air looks the same at every size.
constexpr float kHazeStart = 1.3f;
// Also in focus distances: the depth over which the haze builds up.
constexpr float kHazeDepth = 16;
// The upper limit handed to the shader for hazy materials; others get 0.
constexpr float kGreatestHaze = 0.68f;
// Softer shading makes the scenery stand back behind the figures.
constexpr float kSceneryContrast = 0.8f;

bool IsBlended(const Material& material) { return material.blend == Alpha || material.blend == Additive; }

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void SetState(const DrawItem& item) {
  const Material& material = item.material;
  Switch(GL_CULL_FACE, !material.twoSided);
  // A mirroring transform reverses the winding of triangles. A scale of (-1, 1, 1) has determinant
  // -1, so clockwise becomes the front; without this, culling would remove the wrong side.
  glFrontFace(glm::determinant(item.toWorld) < 0 ? GL_CW : GL_CCW);
  // Ground ignores the depth already there, which works because DrawSolid puts it first. Pieces of
  // ground cover one another in list order, and still write depth for what follows.
  glDepthFunc(material.blend == Ground ? GL_ALWAYS : GL_LEQUAL);
  glDepthMask(!IsBlended(material));
  Switch(GL_BLEND, IsBlended(material));
  // Alpha has its own factors so that it adds up as coverage: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
  // 0.75. With the colour's factors it would come to 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, material.blend == Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
}

void SetPose(const GlProgram& program, const DrawItem& item, const Mat4& view) {
  std::vector<Vec4> rows;
  // A mesh without a skeleton still gets one matrix, and bones that the item does not supply fall
  // back to its toWorld.
  for (std::size_t bone = 0; bone < std::max<std::size_t>(item.mesh->inverseBinds.size(), 1); ++bone) {
    // Transposing turns rows into columns, which glm can index. The fourth row of an affine matrix
    // is 0, 0, 0, 1, so three vectors per bone are enough. Shape weights are percentages: 50 is
    // sent as 0.5.
    const Mat4 turned = glm::transpose(view * (bone < item.bones.size() ? item.bones[bone] : item.toWorld));
    rows.insert(rows.end(), {turned[0], turned[1], turned[2]});
  }
  program.Set("boneRows", rows);
  program.Set("shapeWeights", Vec3{item.shapeWeights[0], item.shapeWeights[1], item.shapeWeights[2]} / 100.f);
}

void SetPlace(const GlProgram& program, const Mat4& modelView) {
  program.Set("modelView", modelView);
  // The inverse transpose keeps normals perpendicular to their surface under uneven scaling. It is
  // widened to a Mat4 because GlProgram::Set has no overload for a 3 by 3 matrix.
  program.Set("normalMatrix", Mat4{glm::transpose(glm::inverse(glm::mat3{modelView}))});
}

void SetLook(const GlProgram& program, const Material& material, float focusDistance, const Color& haze) {
  program.Set("tint", material.tint);
  program.Set("rim", material.rim);
  program.Set("gloss", material.gloss);
  program.Set("litShare", material.unlit ? 0 : kSceneryContrast);
  program.Set("hazeColor", Vec3{haze.r, haze.g, haze.b});
  // At a focus distance of 5 a hazy material gets a start of 6.5, a factor of 1 / 80 = 0.0125 and
  // a limit of 0.68.
  program.Set("haze",
              Vec3{kHazeStart * focusDistance, 1 / (kHazeDepth * focusDistance), material.hazy ? kGreatestHaze : 0});
}

std::vector<const DrawItem*> Those(const std::vector<DrawItem>& items, bool blended) {
  std::vector<const DrawItem*> chosen;
  for (const DrawItem& item : items) {
    if (IsBlended(item.material) == blended && !item.mesh->indices.empty()) chosen.push_back(&item);
  }
  return chosen;
}

}  // namespace

void MeshPass::BeginFrame() {
  // Specks go first, so that any meshes that die with them are already expired when meshes_ looks.
  specks_.DropOrphans();
  meshes_.DropOrphans();
}

void MeshPass::DrawSolid(const std::vector<DrawItem>& items, const Viewpoint& viewpoint, const Color& haze) {
  auto solid = Those(items, false);
  // Near before far lets the depth test reject hidden pixels before they are shaded. The sort is
  // stable, so equal keys, such as the -1 of the ground, keep their order in the list.
  std::ranges::stable_sort(solid, {},
                           [](const DrawItem* item) { return item->material.blend == Ground ? -1 : item->distance; });
  DrawInOrder(solid, viewpoint, haze);
}

void MeshPass::DrawBlended(const std::vector<DrawItem>& items, const Viewpoint& viewpoint, const Color& haze) {
  auto blended = Those(items, true);
  std::ranges::stable_sort(blended, std::greater{}, &DrawItem::distance);
  DrawInOrder(blended, viewpoint, haze);
}

void MeshPass::DrawInOrder(const std::vector<const DrawItem*>& items, const Viewpoint& viewpoint, const Color& haze) {
  glEnable(GL_DEPTH_TEST);
  for (const DrawItem* item : items) Draw(*item, viewpoint, haze);
  for (GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(feature);
  // A blended item leaves depth writes off, and glClear would then not clear the depth buffer for
  // the next frame.
  glDepthMask(true);
}

void MeshPass::Draw(const DrawItem& item, const Viewpoint& viewpoint, const Color& haze) {
  const Material& material = item.material;
  const GlMesh& mesh =
      meshes_.Of(IsBlended(material) ? item.mesh : specks_.Of(item.mesh).Choose(item.mesh, item.apparentSize));
  if (material.texture) gpu_.BindTexture(material.texture);

  const GlProgram& program =
      ProgramFor({mesh.deformed, material.texture != nullptr, !material.unlit && !material.hazy});
  // Must precede the Set calls, which write to the program in use.
  program.Use();
  program.Set("projection", viewpoint.Projection());
  mesh.deformed ? SetPose(program, item, viewpoint.View()) : SetPlace(program, viewpoint.View() * item.toWorld);
  SetLook(program, material, viewpoint.FocusDistance(), haze);
  SetState(item);
  gpu_.Draw(mesh.geometry);
}

// Compiles a variant when it is first needed, so the first draw with a new combination is slower.
// References stay valid as programs_ grows, since a map does not move its elements.
const GlProgram& MeshPass::ProgramFor(const Switches& switches) {
  if (const auto found = programs_.find(switches); found != programs_.end()) return found->second;
  std::string prelude = fmt::format("#define MAX_BONES {}\n", Mesh::kMaxBones);
  if (switches.deformed) prelude += "#define DEFORMED\n";
  if (switches.textured) prelude += "#define TEXTURED\n";
  if (switches.sculpted) prelude += "#define SCULPTED\n";
  return programs_.try_emplace(switches, "toon", prelude + ReadAsset("shaders/lighting.glsl")).first->second;
}

}  // namespace brawnik
