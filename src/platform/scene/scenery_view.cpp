/*
 * Merges the front-facing triangles of many placed things into one world-space mesh per viewpoint.
 * Place records things; VisiblePart returns a kept mesh if the same view was asked for before, and
 * otherwise has Collect choose things by size, view and horizon and pass them to a FrontCollector.
 * The const methods share the scratch buffers spare_ and copies_ and the kept views, so calls on
 * one object must not overlap.
 */
#include "platform/scene/scenery_view.h"

#include <algorithm>

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/scene/sky.h"

namespace brawnik {
namespace {

constexpr float kWholeFrom = 1.3f;  // times the least size

// How far it is to the horizon from that far off the planet's centre.
float HorizonDistance(float fromCenter, float planetRadius) {
  // The product equals the difference of the squares, without the rounding of subtracting two
  // large, nearly equal floats. Distance 5 and radius 4 give 3; below the surface it is 0.
  return std::sqrt(std::max((fromCenter - planetRadius) * (fromCenter + planetRadius), 0.f));
}

bool IsBeyondHorizon(Vec3 eye, Vec3 center, float radius, float planetRadius) {
  // The planet's top touches the origin.
  const Vec3 planet{0, -planetRadius, 0};
  // Two points just see each other when their line grazes the planet, at the sum of their horizon
  // distances. The radius counts for the thing's top here and for its near side below, which leans
  // towards keeping it. With planet radius 0 nothing is cut.
  const float reach = HorizonDistance(glm::distance(eye, planet), planetRadius) +
                      HorizonDistance(glm::distance(center, planet) + radius, planetRadius);
  return glm::distance(eye, center) - radius > reach;
}

Mat4 ScaledAbout(Vec3 center, float scale) {
  // The shift makes up for what scaling moves, so `center` maps to itself.
  return glm::scale(glm::translate(Mat4{1}, center * (1 - scale)), Vec3{scale});
}

// Half of a thing faces away, and finding that out here is far cheaper than in a software renderer.
class FrontCollector {
 public:
  // Fills `into`, emptied first, and uses `copies` for its own notes.
  FrontCollector(Vec3 eye, Mesh& into, std::vector<std::uint32_t>& copies) : front(into), eye_(eye), copies_(copies) {
    front.vertices.clear();
    front.indices.clear();
  }

  void Add(const Mesh& mesh, const Mat4& toWorld) {
    // With the eye brought into the mesh's space, triangles can be tested untransformed, and only
    // vertices of front faces are ever converted.
    const Vec3 eye = glm::affineInverse(toWorld) * Vec4{eye_, 1};
    // Maps this mesh's vertex numbers to those in `front`, and so starts anew for each mesh. A
    // square of two front triangles copies four vertices for its six indices.
    copies_.assign(mesh.vertices.size(), kNotCopied);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const std::span corners{&mesh.indices[i], 3};
      const Vec3 &a = mesh.vertices[corners[0]].position, &b = mesh.vertices[corners[1]].position,
                 &c = mesh.vertices[corners[2]].position;
      // Front faces wind counter-clockwise. Triangles seen edge-on or without area give 0 and are
      // skipped too.
      if (glm::dot(glm::cross(b - a, c - a), eye - a) <= 0) continue;
      for (const std::uint32_t corner : corners) {
        if (copies_[corner] == kNotCopied) copies_[corner] = Copy(mesh.vertices[corner], toWorld);
        front.indices.push_back(copies_[corner]);
      }
    }
  }

  Mesh& front;

 private:
  static constexpr std::uint32_t kNotCopied = -1;

  std::uint32_t Copy(const Vertex& vertex, const Mat4& toWorld) {
    front.vertices.push_back(
        {toWorld * Vec4{vertex.position, 1}, toWorld * Vec4{vertex.normal, 0}, vertex.uv, vertex.color});
    return front.vertices.size() - 1;
  }

  Vec3 eye_;
  std::vector<std::uint32_t>& copies_;
};

}  // namespace

bool SceneryView::Seen::IsFor(const Viewpoint& viewpoint, float radius) const {
  return eye == viewpoint.Position() && focusDistance == viewpoint.FocusDistance() && planetRadius == radius &&
         view == viewpoint.View() && projection == viewpoint.Projection();
}

void SceneryView::Place(Levels levels, const Mat4& toWorld) {
  // The kept meshes lack the new thing.
  seen_.clear();
  const Bounds& own = levels->at(0).mesh->bounds;
  const Bounds bounds = own.Transformed(toWorld);
  // With w at 0 the box's diagonal is turned and scaled but not moved; half its length is the
  // radius.
  const float radius = glm::length(toWorld * Vec4{own.Size(), 0}) / 2;
  things_.push_back({std::move(levels), toWorld, bounds, bounds.Center(), radius});
}

MeshRef SceneryView::VisiblePart(const Viewpoint& viewpoint) const {
  const float planetRadius = Service<Sky>().planetRadius;
  const auto found = std::ranges::find_if(seen_, [&](const Seen& seen) { return seen.IsFor(viewpoint, planetRadius); });
  if (found != seen_.end()) {
    // Keeps the most recently used view last, so the one evicted below is the longest unused:
    // finding A in A, B, C leaves B, C, A.
    std::rotate(found, found + 1, seen_.end());
    return seen_.back().part;
  }
  if (seen_.size() == kViewsKept) {
    Reclaim(std::move(seen_.front().part));
    seen_.erase(seen_.begin());
  }
  seen_.push_back({viewpoint.Position(), viewpoint.FocusDistance(), planetRadius, viewpoint.View(),
                   viewpoint.Projection(), ShareRoomy(Collect(viewpoint, planetRadius))});
  return seen_.back().part;
}

void SceneryView::Reclaim(std::shared_ptr<Mesh> part) const {
  // Someone else may still be reading the mesh; its buffers are reused only if this is the last
  // reference.
  if (part.use_count() != 1) return;
  spare_.vertices = std::move(part->vertices);
  spare_.indices = std::move(part->indices);
}

Mesh SceneryView::Collect(const Viewpoint& viewpoint, float planetRadius) const {
  FrontCollector visible{viewpoint.Position(), spare_, copies_};
  for (const Thing& thing : things_) {
    const float size = viewpoint.ApparentSize(thing.center, thing.radius), least = thing.levels->back().leastSize;
    // Passing this test also guarantees that the search below finds a level, at worst the last.
    if (!(size > least) || !viewpoint.Sees(thing.bounds)) continue;
    if (IsBeyondHorizon(viewpoint.Position(), thing.center, thing.radius, planetRadius)) continue;
    // The first level that fits wins, so they must stand in falling order of leastSize: with 100,
    // 30 and 10, a size of 50 takes the second.
    const Level& level = *std::ranges::find_if(*thing.levels, [&](const Level& each) { return size > each.leastSize; });
    // Things grow in rather than pop up: with a least size of 10 the scale is 0 at 10, 0.5 at 11.5
    // and 1 from 13.
    const float scale = size < least * kWholeFrom ? (size / least - 1) / (kWholeFrom - 1) : 1;
    visible.Add(*level.mesh, scale < 1 ? ScaledAbout(thing.center, scale) * thing.toWorld : thing.toWorld);
  }
  Mesh part;
  part.vertices = std::move(spare_.vertices);
  part.indices = std::move(spare_.indices);
  return part;
}

}  // namespace brawnik
