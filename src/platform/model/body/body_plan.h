#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/math.h"

namespace brawnik {

class JsonMapper;

// A value for each build of a body. A shorter list repeats, so one entry serves all builds.
template <class T>
struct ByBuild : std::vector<T> {
  using std::vector<T>::vector;
  const T& In(std::size_t build) const { return (*this)[build % this->size()]; }
  T Blend(const std::vector<float>& shares) const {
    T sum{};
    for (std::size_t build = 0; build < shares.size(); ++build) sum += In(build) * shares[build];
    return sum;
  }
};

// A body as its file describes it: a skeleton, and tubes of rings that are sewn into one skin. Every measure is given
// for several builds (thin, huge, ...) of the same net, so the differences between them become shape targets.
// assets/character/README.md describes the file.
struct BodyPlan {
  struct Bone {
    std::string name, parent;
    ByBuild<Vec3> at{Vec3{0}};       // in the parent
    Vec3 angles{0};                  // joint angles of the pose that the skin is made in
    std::optional<Vec3> restAngles;  // where it is when no clip moves it, if not there
    ByBuild<Vec3> posture{Vec3{0}};  // added to the angles: big muscles push a limb aside
  };
  struct Ring {
    ByBuild<std::array<float, 5>> shape;  // y, z, half width, depth in front, depth behind
    std::map<std::string, float> bones;   // weights; none means those of the ring above
  };
  // A rounded swelling, placed in (column, row) of its tube.
  struct Bulge {
    Vec2 at, reach;
    ByBuild<float> height{0};
    bool paired = false;  // also on the other side of the front column
    std::string bone;     // which then carries the swelling
  };
  // The block of another tube that is cut away for this one to grow from. A block one row high is part of an open end.
  struct Join {
    std::string tube;
    std::array<int, 2> rows{}, columns{};
    int smoothing = 0;
  };
  // Rings from top to bottom. Column 0 is at the back, and the middle column at the front.
  struct Tube {
    std::string name, bone;
    ByBuild<Vec3> at{Vec3{0}};
    Vec3 angles{0};
    int columns = 8;
    float squareness = 2;  // 2 is an ellipse; more is boxier
    float frontBias = 0;   // crowds the columns towards the front
    ByBuild<float> girth{1};
    Vec2 picture, cell;                   // its top left corner on the skin picture, and the size of one quad there
    std::optional<Vec2> mirroredPicture;  // asks for a mirrored twin, and places that
    std::optional<Join> join;
    std::vector<Ring> rings;  // a first or last ring of width 0 closes the tube
    std::vector<Bulge> bulges;
  };

  float pictureSize = 1;
  // How much of each build makes the mesh, and each of its shape targets.
  std::vector<float> base;
  std::vector<std::vector<float>> shapes;
  std::vector<Bone> bones;  // parents first; reading adds the right twin of every left bone
  std::vector<Tube> tubes;  // a tube comes after the one it joins

  std::size_t BuildCount() const { return base.size(); }
  // Throws std::invalid_argument when there is none of that name.
  std::size_t BoneIndex(const std::string& name) const;
  // From each bone's space to the body's, in the pose that the skin is made in.
  std::vector<Mat4> BindPose(std::size_t build) const;

  // The same body with half the columns, for when it is seen from afar.
  BodyPlan Coarser() const;

  void MapJson(JsonMapper& json);
};

}  // namespace brawnik
