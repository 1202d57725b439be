/*
 * Turns the woven net of a body into one skinned mesh with shape targets, and cuts raised patches
 * out of a finished mesh. Nodes are first split into vertices, and the list that comes back ties
 * each vertex to its node's places and normals. Each build's skin is then carried back to a common
 * skeleton before the builds are blended. Vertices, skin and shape offsets run parallel, so a
 * vertex index fits all of them.
 */
#include "platform/model/body/body_mesh.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "platform/model/body/body_net.h"

namespace brawnik {
namespace {

using Field = std::vector<Vec3>;  // a value for each node, or for each bone

// Needs at least one build, and no more shares than builds. Shares are taken as given: {0.25,
// 0.75} is a mixture, while {-1, 1} is the second build minus the first.
Field Blend(const std::vector<Field>& byBuild, const std::vector<float>& shares) {
  Field sum(byBuild.front().size(), Vec3{0});
  for (std::size_t build = 0; build < shares.size(); ++build) {
    for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += byBuild[build][i] * shares[build];
  }
  return sum;
}

// Slots left without weight point at the strongest bone. The kept weights are scaled to sum to 1,
// so at least one must be positive: 0.5, 0.2, 0.1, 0.1, 0.1 loses its last, and 0.5 becomes 0.5 /
// 0.9.
BoneWeights StrongestWeights(const BodyNet::Node& node) {
  std::array<std::uint8_t, Mesh::kMaxBones> order;
  std::iota(order.begin(), order.end(), 0);
  std::ranges::partial_sort(order, order.begin() + 4, std::greater{}, [&](int bone) { return node.weights[bone]; });
  BoneWeights strongest;
  for (int slot = 0; slot < 4; ++slot) {
    strongest.weights[slot] = node.weights[order[slot]];
    strongest.bones[slot] = order[strongest.weights[slot] > 0 ? slot : 0];
  }
  strongest.weights /= glm::dot(strongest.weights, Vec4{1});
  return strongest;
}

// Normals belong to nodes, so that the seams of the picture do not show in the shading.
Field Normals(const BodyNet& net, std::size_t build) {
  Mesh welded;
  for (const BodyNet::Node& node : net.nodes) welded.vertices.push_back({node.places[build]});
  for (const auto& triangle : net.triangles) {
    for (const BodyNet::Corner& corner : triangle) welded.indices.push_back(corner.node);
  }
  welded.SmoothNormals();
  Field normals;
  for (const Vertex& vertex : welded.vertices) normals.push_back(vertex.normal);
  return normals;
}

// Fills in the triangles and texture coordinates, and gives the node of each vertex.
std::vector<std::size_t> SplitAtSeams(const BodyNet& net, float pictureSize, Mesh& mesh) {
  std::vector<std::size_t> nodes;
  // Corners share a vertex when node and picture coordinates are exactly equal, so a node on a
  // seam gets one vertex for each of its places in the picture.
  std::map<std::tuple<std::size_t, float, float>, std::uint32_t> known;
  for (const auto& triangle : net.triangles) {
    for (const auto& [node, picture] : triangle) {
      const auto [entry, isNew] = known.try_emplace({node, picture.x, picture.y}, nodes.size());
      mesh.indices.push_back(entry->second);
      if (!isNew) continue;
      nodes.push_back(node);
      mesh.vertices.push_back({.uv = picture / pictureSize});
      mesh.skin.push_back(StrongestWeights(net.nodes[node]));
    }
  }
  return nodes;
}

}  // namespace

Mesh BuildBodyMesh(const BodyPlan& plan) {
  const BodyNet net = WeaveBody(plan);
  Mesh mesh;
  const std::vector<std::size_t> nodes = SplitAtSeams(net, plan.pictureSize, mesh);

  std::vector<Field> joints(plan.BuildCount());
  for (std::size_t build = 0; build < plan.BuildCount(); ++build) {
    for (const Mat4& bone : plan.BindPose(build)) joints[build].push_back(bone[3]);
  }
  const Field baseJoints = Blend(joints, plan.base);
  // Bone angles do not vary by build, so the rotations of build 0 serve for all, and the blended
  // joint replaces the translation.
  for (Mat4 bone : plan.BindPose(0)) {
    bone[3] = Vec4{baseJoints[mesh.inverseBinds.size()], 1};
    mesh.inverseBinds.push_back(glm::inverse(bone));
  }

  std::vector<Field> places(plan.BuildCount()), normals(plan.BuildCount());
  for (std::size_t build = 0; build < plan.BuildCount(); ++build) {
    const Field nodeNormals = Normals(net, build);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      Vec3 place = net.nodes[nodes[i]].places[build];
      // Takes out what the skeleton adds: a vertex wholly on a joint that lies 0.1 further out
      // than in the base moves back by 0.1.
      const auto& [bones, weights] = mesh.skin[i];
      for (int slot = 0; slot < 4; ++slot)
        place -= (joints[build][bones[slot]] - baseJoints[bones[slot]]) * weights[slot];
      places[build].push_back(place);
      normals[build].push_back(nodeNormals[nodes[i]]);
    }
  }
  const Field basePlaces = Blend(places, plan.base), baseNormals = Blend(normals, plan.base);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    mesh.vertices[i].position = basePlaces[i];
    mesh.vertices[i].normal = baseNormals[i];
  }
  // No base is subtracted here, so the shares of a shape must themselves express a difference.
  for (const std::vector<float>& shares : plan.shapes)
    mesh.shapes.push_back({Blend(places, shares), Blend(normals, shares)});
  return mesh;
}

Mesh CutPatch(const Mesh& mesh, const Rect& region, float lift) {
  Mesh patch{.inverseBinds = mesh.inverseBinds, .shapes = std::vector<ShapeTarget>(mesh.shapes.size())};
  std::map<std::uint32_t, std::uint32_t> copies;
  const auto copy = [&](std::uint32_t index) {
    Vertex vertex = mesh.vertices[index];
    vertex.position += vertex.normal * lift;
    vertex.uv = (vertex.uv - region.min) / region.Size();
    patch.vertices.push_back(vertex);
    patch.skin.push_back(mesh.skin[index]);
    for (std::size_t i = 0; i < mesh.shapes.size(); ++i) {
      // The lift follows the normal, so a shape that turns the normal also shifts the raised point
      // by that turn times the lift.
      const Vec3 turn = mesh.shapes[i].normalOffsets[index];
      patch.shapes[i].positionOffsets.push_back(mesh.shapes[i].positionOffsets[index] + turn * lift);
      patch.shapes[i].normalOffsets.push_back(turn);
    }
  };
  for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
    const std::span corners{&mesh.indices[first], 3};
    Vec2 centre{0};
    for (std::uint32_t index : corners) centre += mesh.vertices[index].uv / 3.f;
    // The centre decides for the whole triangle, so one that straddles the edge is kept uncut and
    // its coordinates may leave the 0 to 1 range.
    if (!region.Contains(centre)) continue;
    for (std::uint32_t index : corners) {
      // The size is read before the copy is appended, so it is the index the new vertex will get.
      const auto [entry, isNew] = copies.try_emplace(index, patch.vertices.size());
      if (isNew) copy(index);
      patch.indices.push_back(entry->second);
    }
  }
  return patch;
}

}  // namespace brawnik
