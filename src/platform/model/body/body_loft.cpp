/*
 * Lofts a tube of rings into nodes of the net, each with bone weights and one place for each
 * build, and returns a grid of indices to them. StartRing has to come before the nodes of its
 * ring, as it sets the weights that MakeNode copies. A ring that names no bones keeps the weights
 * of the ring before.
 */
#include "platform/model/body/body_loft.h"

#include "platform/animation/motion_clip.h"
#include "platform/model/body/sides.h"

namespace brawnik {
namespace {

// The point (x, z) of a column on a ring of size 1.
Vec2 AroundRing(const BodyPlan::Tube& tube, int column) {
  // Column 0 is at the back and the middle column at the front. Of 8 columns without bias, column
  // 2 is at x = -1 and column 6 at x = 1.
  const float even = glm::two_pi<float>() * column / tube.columns - glm::pi<float>();
  // A positive bias draws the columns towards the front, while the back and front ones stay put.
  const float angle = even - tube.frontBias * std::sin(even);
  const Vec2 round{std::sin(angle), std::cos(angle)};
  const float power = tube.squareness;
  // A power of 2 leaves the circle as it is, and a higher one pushes out the corners: with 4, the
  // point at 45 degrees moves from 0.71 to 0.84 on both axes.
  return round / std::pow(std::pow(std::abs(round.x), power) + std::pow(std::abs(round.y), power), 1 / power);
}

// 1 on the top of the bulge, falling to 0 at its reach.
float Swelling(const BodyPlan::Bulge& bulge, Vec2 at) {
  // The edges run backwards: the result is 1 up to a quarter of the reach and 0.5 at 0.625 of it.
  return glm::smoothstep(1.f, 0.25f, glm::length((at - bulge.at) / bulge.reach));
}

class Lofter {
 public:
  Lofter(const BodyPlan& plan, const BodyPlan::Tube& tube, bool mirrored)
      : plan_(plan), tube_(tube), mirrored_(mirrored) {
    const Mat4 side = glm::scale(Mat4{1}, mirrored ? kMirrorPlace : Vec3{1});
    const Mat4 turn = glm::mat4_cast(FromJointAngles(tube.angles));
    for (std::size_t build = 0; build < plan.BuildCount(); ++build) {
      frames_.push_back(side * glm::translate(plan.BindPose(build)[plan.BoneIndex(tube.bone)], tube.at.In(build)) *
                        turn);
    }
    ringWeights_[Bone(tube.bone, mirrored)] = 1;
  }

  void StartRing(const BodyPlan::Ring& ring) {
    if (ring.bones.empty()) return;
    ringWeights_ = {};
    for (const auto& [bone, weight] : ring.bones) ringWeights_[Bone(bone, mirrored_)] = weight;
  }

  BodyNet::Node MakeNode(int column, int row) const {
    BodyNet::Node node{.weights = ringWeights_};
    std::vector<float> heights(frames_.size());
    for (const BodyPlan::Bulge& bulge : tube_.bulges) {
      // A paired bulge also acts on the first half of the columns, each measured from its mirror
      // image: of 16 columns, column 3 counts as 13.
      const bool across = bulge.paired && 2 * column < tube_.columns;
      const float swelling = Swelling(bulge, Vec2(across ? tube_.columns - column : column, row));
      if (swelling == 0) continue;
      for (std::size_t build = 0; build < heights.size(); ++build) heights[build] += swelling * bulge.height.In(build);
      if (bulge.bone.empty()) continue;
      // Scaling the old weights before adding the bulge's share keeps a sum of 1 at 1.
      for (float& weight : node.weights) weight *= 1 - swelling;
      // Across the middle the bone changes sides, and on a mirrored tube it changes back.
      node.weights[Bone(bulge.bone, mirrored_ != across)] += swelling;
    }
    const Vec2 around = AroundRing(tube_, column);
    for (std::size_t build = 0; build < frames_.size(); ++build) {
      const auto [y, z, width, front, back] = tube_.rings[row].shape.In(build);
      const Vec2 out = around * (Vec2{width, around.y > 0 ? front : back} + heights[build]) * tube_.girth.In(build);
      node.places.push_back(frames_[build] * Vec4{out.x, y, z + out.y, 1});
    }
    return node;
  }

 private:
  std::size_t Bone(const std::string& name, bool otherSide) const {
    return plan_.BoneIndex(otherSide ? OtherSide(name) : name);
  }

  const BodyPlan& plan_;
  const BodyPlan::Tube& tube_;
  bool mirrored_;
  std::vector<Mat4> frames_;  // by build
  std::array<float, Mesh::kMaxBones> ringWeights_ = {};
};

}  // namespace

BodyGrid LoftTube(const BodyPlan& plan, const BodyPlan::Tube& tube, bool mirrored, BodyNet& net) {
  Lofter lofter{plan, tube, mirrored};
  BodyGrid grid{tube.columns, static_cast<int>(tube.rings.size())};
  for (int row = 0; row < grid.rows; ++row) {
    lofter.StartRing(tube.rings[row]);
    // A ring whose width is 0 in the first build is a pole: its columns share the one node made at
    // column 0, and the grid repeats that index.
    const bool pole = tube.rings[row].shape.front()[2] == 0;
    for (int column = 0; column < grid.columns; ++column) {
      if (column == 0 || !pole) net.nodes.push_back(lofter.MakeNode(column, row));
      grid.nodes.push_back(net.nodes.size() - 1);
    }
  }
  return grid;
}

}  // namespace brawnik
