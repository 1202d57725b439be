/*
 * Reads a body plan, completes and checks it, and derives its bind poses and a coarser version.
 * Reading adds the right twins of left bones first, then checks the order of parents and the
 * references made by tubes, since those may name a twin. The checks share the exception thrown by
 * the bone lookup, which reading turns into a failure of the JSON. Later code relies on the order
 * established here: parents before children, and joined tubes before the tubes that grow from
 * them.
 */
#include "platform/model/body/body_plan.h"

#include <algorithm>

#include "platform/animation/motion_clip.h"
#include "platform/model/body/sides.h"
#include "platform/scene/mesh.h"
#include "platform/storage/json.h"

namespace brawnik {
namespace {

template <class T>
void MapByBuild(JsonMapper& json, std::string_view key, ByBuild<T>& values) {
  // An empty list cannot be allowed, because looking up a build takes the remainder by the list's
  // size.
  json(key, values);
  if (values.empty()) json.Fail(key, "needs a value for at least one build");
}

// A reflection in x keeps turns about x and reverses those about y and z. A left bone at (0.2, 1,
// 0) gets a twin at (-0.2, 1, 0), whose parent also changes side unless it is in the middle.
BodyPlan::Bone Mirrored(BodyPlan::Bone bone) {
  bone.name = OtherSide(bone.name);
  bone.parent = OtherSide(bone.parent);
  bone.angles *= kMirrorAngles;
  if (bone.restAngles) *bone.restAngles *= kMirrorAngles;
  for (Vec3& place : bone.at) place *= kMirrorPlace;
  for (Vec3& angles : bone.posture) angles *= kMirrorAngles;
  return bone;
}

// Rows are node rows, so the last is one less than the number of rings. Columns may reach the
// column count itself, which wraps to column 0: with 8 columns {6, 8} fits and {7, 9} does not.
bool Fits(const BodyPlan::Join& join, const BodyPlan::Tube& tube) {
  const auto within = [](std::array<int, 2> range, int last) {
    return 0 <= range[0] && range[0] <= range[1] && range[1] <= last;
  };
  return join.tube == tube.name && within(join.rows, static_cast<int>(tube.rings.size()) - 1) &&
         within(join.columns, tube.columns) && join.columns[1] - join.columns[0] >= 2;
}

void CheckTubes(const BodyPlan& plan) {
  for (auto tube = plan.tubes.begin(); tube != plan.tubes.end(); ++tube) {
    // Called for the exception it throws when the bone is missing; the index is not used.
    plan.BoneIndex(tube->bone);
    for (const BodyPlan::Ring& ring : tube->rings) {
      for (const auto& [bone, weight] : ring.bones) plan.BoneIndex(bone);
    }
    for (const BodyPlan::Bulge& bulge : tube->bulges) {
      if (!bulge.bone.empty()) plan.BoneIndex(bulge.bone);
    }
    const auto fits = [&](const BodyPlan::Tube& earlier) { return Fits(*tube->join, earlier); };
    // The search stops before the tube itself, so it can join neither itself nor a later one. The
    // join is tested first because the lambda dereferences it.
    if (tube->join && std::none_of(plan.tubes.begin(), tube, fits)) {
      throw std::invalid_argument(tube->name + " must join a block of an earlier tube");
    }
  }
}

}  // namespace

void MapJson(JsonMapper& json, BodyPlan::Bone& bone) {
  json.Required("name", bone.name);
  json("parent", bone.parent);
  MapByBuild(json, "at", bone.at);
  json("angles", bone.angles);
  json("restAngles", bone.restAngles);
  MapByBuild(json, "posture", bone.posture);
}

void MapJson(JsonMapper& json, BodyPlan::Ring& ring) {
  MapByBuild(json, "shape", ring.shape);
  json("bones", ring.bones);
}

void MapJson(JsonMapper& json, BodyPlan::Bulge& bulge) {
  json.Required("at", bulge.at);
  json.Required("reach", bulge.reach);
  MapByBuild(json, "height", bulge.height);
  json("paired", bulge.paired);
  json("bone", bulge.bone);
}

void MapJson(JsonMapper& json, BodyPlan::Join& join) {
  json.Required("tube", join.tube);
  json.Required("rows", join.rows);
  json.Required("columns", join.columns);
  json("smoothing", join.smoothing);
}

void MapJson(JsonMapper& json, BodyPlan::Tube& tube) {
  json.Required("name", tube.name);
  json.Required("bone", tube.bone);
  MapByBuild(json, "at", tube.at);
  json("angles", tube.angles);
  json("columns", tube.columns);
  json("squareness", tube.squareness);
  json("frontBias", tube.frontBias);
  MapByBuild(json, "girth", tube.girth);
  json.Required("picture", tube.picture);
  json.Required("cell", tube.cell);
  json("mirroredPicture", tube.mirroredPicture);
  json("join", tube.join);
  json("rings", tube.rings);
  json("bulges", tube.bulges);
  // An even count gives a middle column for the front and two equal halves to mirror.
  if (tube.columns < 6 || tube.columns % 2 != 0) json.Fail("columns", "must be even, and at least 6");
  if (tube.rings.size() < 2) json.Fail("rings", "needs at least two");
}

void BodyPlan::MapJson(JsonMapper& json) {
  json.Required("pictureSize", pictureSize);
  json("base", base);
  json("shapes", shapes);
  json.Required("bones", bones);
  json.Required("tubes", tubes);
  if (base.empty()) json.Fail("base", "needs a share for each build");
  for (const std::vector<float>& shape : shapes) {
    if (shape.size() != base.size()) json.Fail("shapes", "needs a share for each build");
  }
  // The count is fixed beforehand, so added twins are not visited. They follow in the order of the
  // left bones, which keeps a twin behind the twin of its parent.
  for (std::size_t i = 0, given = bones.size(); i < given; ++i) {
    if (bones[i].name.ends_with(".L")) bones.push_back(Mirrored(bones[i]));
  }
  if (bones.size() > Mesh::kMaxBones) json.Fail("bones", "has too many");
  try {
    // Starts at 1 because the first bone is the root, whose parent is never looked up.
    for (std::size_t i = 1; i < bones.size(); ++i) {
      if (BoneIndex(bones[i].parent) >= i) json.Fail("bones", bones[i].name + " must come after its parent");
    }
    CheckTubes(*this);
  } catch (const std::invalid_argument& problem) {
    json.Fail(problem.what());
  }
}

std::size_t BodyPlan::BoneIndex(const std::string& name) const {
  const auto found = std::ranges::find(bones, name, &Bone::name);
  if (found == bones.end()) throw std::invalid_argument("there is no bone named " + name);
  return found - bones.begin();
}

BodyPlan BodyPlan::Coarser() const {
  BodyPlan coarse = *this;
  for (Tube& tube : coarse.tubes) {
    tube.columns /= 2;
    // Wider cells keep the tube's width in the picture: 8 columns of 10 become 4 of 20. Bulges and
    // joins are measured in columns too, so theirs are halved while rows stay.
    tube.cell.x *= 2;
    for (Bulge& bulge : tube.bulges) {
      bulge.at.x /= 2;
      bulge.reach.x /= 2;
    }
    if (!tube.join) continue;
    for (int& column : tube.join->columns) column /= 2;
  }
  return coarse;
}

std::vector<Mat4> BodyPlan::BindPose(std::size_t build) const {
  std::vector<Mat4> pose;
  for (const Bone& bone : bones) {
    // The parent's matrix is already in the list because parents come first. With no rotation, a
    // root at height 1 and a child at 0.5 put the child at 1.5.
    const Mat4 parent = pose.empty() ? Mat4{1} : pose[BoneIndex(bone.parent)];
    pose.push_back(glm::translate(parent, bone.at.In(build)) * glm::mat4_cast(FromJointAngles(bone.angles)));
  }
  return pose;
}

}  // namespace brawnik
