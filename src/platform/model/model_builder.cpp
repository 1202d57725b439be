/*
 * Flattens a tree of model parts into one coloured mesh. Each part is expanded into placed copies,
 * and its surface is made once, then painted and appended for each copy. Placement and colour pass
 * down from copy to child, and an included model is added in the same way as a child. The whole
 * model is built twice: a coarse pass measures it, and the second uses that size to choose how
 * finely curves are cut.
 */
#include "platform/model/model_builder.h"

#include <algorithm>

#include "platform/model/part_surface.h"

namespace brawnik::modelling {
namespace {

// How far a chord may stray from its curve at detail 1, as a share of the model's longest side.
constexpr float kTolerance = 0.0035f;
constexpr Fineness kCoarsest{1e9f, 0};

// The colour is borrowed from a part's own names, so the parts must outlive the copies; null means
// that nothing above named one.
struct Copy {
  Mat4 placement;
  const std::string* color;  // for the parts that name none
};

Mat4 Moved(Vec3 offset) { return glm::translate(Mat4{1}, offset); }
Mat4 Scaled(Vec3 scale) { return glm::scale(Mat4{1}, scale); }

// Names repeat along the copies: with three names, copy 4 takes the second.
const std::string* ColorOfCopy(const Repeat& repeat, int index, const std::string* otherwise) {
  const std::vector<std::string>& names = repeat.colors.names;
  return names.empty() ? otherwise : &names[index % names.size()];
}

std::vector<Vec3> Reflections(ModelPart::Mirror mirror) {
  using enum ModelPart::Mirror;
  // The unreflected original comes first, so a part without a mirror still gives one copy, and XZ
  // gives four.
  std::vector<Vec3> reflections{Vec3{1}};
  if (mirror == X || mirror == XZ) reflections.emplace_back(-1, 1, 1);
  if (mirror == Z || mirror == XZ) reflections.emplace_back(1, 1, -1);
  if (mirror == XZ) reflections.emplace_back(-1, 1, -1);
  if (mirror == Y) reflections.emplace_back(1, -1, 1);
  return reflections;
}

Mat4 CarriedRound(const Repeat& ring, int index, Vec3 position) {
  Vec3 angles{0};
  // Without a given step the copies spread over a full circle: with 6 of them, copy 2 stands at
  // 120 degrees.
  angles[static_cast<int>(ring.axis)] = index * ring.stepDegrees.value_or(360.f / ring.count);
  const Quat rotation = FromAngles(angles);
  // The position is always carried round, while an upright copy keeps its own orientation. The
  // ring's step adds a shift per copy, as on a spiral stair.
  return Moved(rotation * position + ring.step * static_cast<float>(index)) *
         glm::mat4_cast(ring.upright ? FromAngles({}) : rotation);
}

std::vector<Copy> CopiesOf(const ModelPart& part, const Copy& parent) {
  const Mat4 own = glm::mat4_cast(FromAngles(part.turn)) * Scaled(part.scale.value);
  const std::string* const color = part.color.names.empty() ? parent.color : &part.color.names.front();
  std::vector<Copy> copies;
  for (const Vec3& reflection : Reflections(part.mirror)) {
    for (int inRing = 0; inRing < part.ring.count; ++inRing) {
      for (int inRow = 0; inRow < part.row.count; ++inRow) {
        // The row is laid out before the ring turns it, so each place in the ring holds a whole
        // row.
        const Mat4 place = CarriedRound(part.ring, inRing, part.at + part.row.step * static_cast<float>(inRow));
        // Read from the right: scale, turn, place, reflect, then the parent. For colour, the row's
        // names win over the ring's, then the part's own, then the parent's.
        copies.push_back({parent.placement * Scaled(reflection) * place * own,
                          ColorOfCopy(part.row, inRow, ColorOfCopy(part.ring, inRing, color))});
      }
    }
  }
  return copies;
}

float MeanScale(const Mat4& placement) {
  return (glm::length(placement[0]) + glm::length(placement[1]) + glm::length(placement[2])) / 3;
}

struct Builder {
  const Palette& palette;
  const ModelFinder& findModel;
  Fineness fineness;
  Mesh mesh;

  void Add(const ModelPart& part, const Copy& parent) {
    const std::vector<Copy> copies = CopiesOf(part, parent);
    const Surface surface =
        SurfaceOf(part, {fineness.tolerance / MeanScale(copies.front().placement), fineness.detail});
    for (const Copy& copy : copies) {
      if (part.kind == ModelPart::Kind::Model) Add(findModel(part.model), copy);
      for (const ModelPart& child : part.parts) Add(child, copy);
      // Parts with no triangles of their own are skipped, as painting needs at least one point to
      // find the lowest and highest.
      if (!surface.indices.empty()) mesh.Append(Painted(surface, part, copy.color), copy.placement);
    }
  }

  Color Find(const std::string* name) const { return name ? palette.Find(*name).value_or(Color{}) : Color{}; }

  Mesh Painted(const Surface& surface, const ModelPart& part, const std::string* plainColor) const {
    std::vector<Color> stripes;
    for (const std::string& name : part.color.names) stripes.push_back(Find(&name));
    // With two or more names the bands cycle through them and the copy's colour is ignored;
    // otherwise that colour covers the whole surface.
    if (stripes.size() < 2) stripes = {Find(plainColor)};
    const std::optional<Color> fade = palette.Find(part.fade);
    const auto [low, high] =
        std::ranges::minmax(surface.points, {}, [](const SurfacePoint& at) { return at.position.y; });

    Mesh painted{.indices = surface.indices};
    for (const auto& [position, normal, band] : surface.points) {
      Color color = stripes[band % stripes.size()];
      // Height is taken before placement, so each copy fades along its own y: from 0 to 2, a point
      // at 0.5 has a share of 0.25.
      if (fade) color = Mix(color, *fade, Clamp01((position.y - low.position.y) / (high.position.y - low.position.y)));
      painted.vertices.push_back({position, normal, {}, Pixel::From(color)});
    }
    return painted;
  }
};

}  // namespace

Mesh BuildModel(const ModelPart& model, const Palette& palette, const ModelFinder& findModel, float detail) {
  const auto build = [&](Fineness fineness) {
    Builder builder{palette, findModel, fineness};
    builder.Add(model, {Mat4{1}, nullptr});
    builder.mesh.UpdateBounds();
    return std::move(builder.mesh);
  };
  const Vec3 size = build(kCoarsest).bounds.Size();
  // The gap between chord and curve shrinks with the square of the steps, so doubling them needs a
  // quarter of the tolerance: a longest side of 2 gives 0.007 at detail 1 and 0.00175 at detail 2.
  // The lower bound keeps an empty model's tolerance above zero.
  return build({std::max({size.x, size.y, size.z, 1e-3f}) * kTolerance / (detail * detail), detail});
}

}  // namespace brawnik::modelling
