#pragma once

#include <memory>
#include <vector>

#include "platform/scene/listed.h"
#include "platform/scene/material.h"
#include "platform/scene/mesh.h"
#include "platform/scene/viewpoint.h"

namespace brawnik {

// Thousands of things that never move, in one draw call. For each picture it joins just those that the eye can make
// out, each in the detail that its size there deserves. Things are placed in the world, whatever the object's
// transform.
class SceneryView : public Listed<SceneryView> {
 public:
  struct Level {
    MeshRef mesh;
    float leastSize = 0;  // see Viewpoint::ApparentSize
  };
  // The finest first. Below the last level's size a thing is not drawn, and it dwindles away rather than vanish.
  using Levels = std::shared_ptr<const std::vector<Level>>;

  static Levels ShareLevels(std::vector<Level> levels) {
    return std::make_shared<std::vector<Level>>(std::move(levels));
  }

  explicit SceneryView(Material look) : material(std::move(look)) {}

  Material material;

  // The transform may move, turn and scale evenly.
  void Place(Levels levels, const Mat4& toWorld = Mat4{1});
  // In the order of placing. Leaves out what faces away or lies beyond the Sky's horizon. Its normals are not of
  // length 1. The same view of the same things gives the same mesh again, so that it
  // need not be sent to the GPU again.
  MeshRef VisiblePart(const Viewpoint& viewpoint) const;

 private:
  // A mesh made for an eye, and what decided it.
  struct Seen {
    Vec3 eye;
    float focusDistance, planetRadius;
    Mat4 view, projection;
    std::shared_ptr<Mesh> part;

    bool IsFor(const Viewpoint& viewpoint, float radius) const;
  };
  // Only the latest: the scenery is seen by the main camera alone, and a mesh of it may be large.
  static constexpr std::size_t kViewsKept = 1;

  Mesh Collect(const Viewpoint& viewpoint, float planetRadius) const;
  // Keeps the lists of a mesh that nothing else holds, for the next one to fill.
  void Reclaim(std::shared_ptr<Mesh> part) const;

  struct Thing {
    Levels levels;
    Mat4 toWorld;
    Bounds bounds;
    Vec3 center;
    float radius;
  };

  std::vector<Thing> things_;
  mutable std::vector<Seen> seen_;  // the latest last
  // The camera moves in most frames, and a mesh of hundreds of kilobytes made anew each time would be fresh memory
  // each time. So the lists of the mesh let go are filled again.
  mutable Mesh spare_;
  mutable std::vector<std::uint32_t> copies_;
};

}  // namespace brawnik
