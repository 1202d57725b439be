/*
 * Weaves the tubes of a plan into one net of triangles over shared nodes. Each tube is lofted into
 * a grid, its quads are split into triangles except where another tube will grow, and its first
 * row is then sewn to the rim left in the tube it joins. Sewing looks up the grid of the joined
 * tube, so that tube must have been added before. It also records which nodes to smooth, and
 * smoothing runs last because it needs the neighbours from all triangles.
 */
#include "platform/model/body/body_net.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/model/body/body_loft.h"

namespace brawnik {
namespace {

using Corner = BodyNet::Corner;
using Loop = std::vector<std::size_t>;

// The nodes round the block that a join cuts away.
Loop Rim(const BodyGrid& grid, const BodyPlan::Join& join, bool mirrored) {
  // Walks along the bottom, up the right, back along the top and down the left. Nodes already met
  // are skipped, so rows {2, 4} and columns {1, 3} give 8 nodes, while a block one row high gives
  // its single row once.
  const auto [top, bottom] = join.rows;
  const auto [left, right] = join.columns;
  Loop rim;
  const auto add = [&](int column, int row) {
    // The twin takes the block on the other half: with 8 columns, column 3 becomes column 5.
    const std::size_t node = grid.At(mirrored ? grid.columns - column : column, row);
    if (std::ranges::count(rim, node) == 0) rim.push_back(node);
  };
  for (int column = left; column <= right; ++column) add(column, bottom);
  for (int row = bottom; row >= top; --row) add(right, row);
  for (int column = right; column >= left; --column) add(column, top);
  for (int row = top; row <= bottom; ++row) add(left, row);
  return rim;
}

class Weaver {
 public:
  explicit Weaver(const BodyPlan& plan) : plan_(plan) {}

  BodyNet Weave() {
    for (const BodyPlan::Tube& tube : plan_.tubes) {
      AddTube(tube, false);
      if (tube.mirroredPicture) AddTube(tube, true);
    }
    SmoothJunctions();
    return std::move(net_);
  }

 private:
  void AddTube(const BodyPlan::Tube& tube, bool mirrored) {
    const BodyGrid grid = LoftTube(plan_, tube, mirrored, net_);
    grids_.emplace(tube.name, grid);
    // The strip that sews the tube on takes the first row of its picture.
    const Vec2 origin = (mirrored ? *tube.mirroredPicture : tube.picture) + Vec2{0, tube.join ? tube.cell.y : 0};
    // At the column after the last, the node wraps to column 0 but the picture position runs on,
    // which makes the seam.
    const auto corner = [&](int column, int row) {
      return Corner{grid.At(column, row), origin + Vec2(column, row) * tube.cell};
    };
    for (int row = 0; row + 1 < grid.rows; ++row) {
      for (int column = 0; column < grid.columns; ++column) {
        if (IsCutAway(tube, column, row)) continue;
        // The diagonals of the two halves mirror each other, so that the shading does too.
        const bool flip = 2 * column < grid.columns;
        // Swapping near and far reverses the winding, and so does mirroring, so the order is
        // turned round when exactly one of them applies. With 8 columns, quad 2 has its near edge
        // at 3 and its mirror image, quad 5, at 5.
        const int near = column + flip, far = column + !flip;
        AddTriangle({corner(near, row), corner(near, row + 1), corner(far, row + 1)}, mirrored != flip);
        AddTriangle({corner(near, row), corner(far, row + 1), corner(far, row)}, mirrored != flip);
      }
    }
    if (!tube.join) return;
    std::vector<Corner> ring;
    // Runs one past the last column, so the ring ends on the node it began with and the strip
    // closes.
    for (int column = 0; column <= grid.columns; ++column) ring.push_back(corner(column, 0));
    Sew(tube, ring, mirrored);
  }

  // Ranges here count quads, not nodes, so the end is left out: columns {1, 3} cut quads 1 and 2,
  // and with 8 columns a twin cuts 6 and 5. Equal rows cut nothing, which leaves an open end
  // whole.
  bool IsCutAway(const BodyPlan::Tube& tube, int column, int row) const {
    return std::ranges::any_of(plan_.tubes, [&](const BodyPlan::Tube& other) {
      if (!other.join || other.join->tube != tube.name) return false;
      const auto inside = [](int index, std::array<int, 2> range) { return index >= range[0] && index < range[1]; };
      const bool inTwin = other.mirroredPicture && inside(tube.columns - 1 - column, other.join->columns);
      return inside(row, other.join->rows) && (inside(column, other.join->columns) || inTwin);
    });
  }

  // A triangle that names a node twice has no area and is dropped. Exchanging the last two corners
  // reverses the winding.
  void AddTriangle(std::array<Corner, 3> corners, bool reversed) {
    const auto [a, b, c] = corners;
    if (a.node == b.node || b.node == c.node || c.node == a.node) return;
    net_.triangles.push_back(reversed ? std::array{a, c, b} : corners);
  }

  // The first build decides lengths and the choice of strip, so all builds share the same
  // triangles.
  Vec3 Place(std::size_t node) const { return net_.nodes[node].places.front(); }

  // The rim as a closed row of corners above the ring, spaced by length.
  std::vector<Corner> LayOut(const Loop& rim, const std::vector<Corner>& ring, float rowHeight) const {
    std::vector<Corner> row{{rim.front(), Vec2{0}}};
    for (std::size_t i = 1; i <= rim.size(); ++i) {
      const std::size_t node = rim[i % rim.size()];
      row.push_back({node, row.back().picture + Vec2{glm::distance(Place(node), Place(row.back().node)), 0}});
    }
    // Scales the running length to the width of the ring: sides of 1, 1 and 2 over a width of 80
    // put the corners at 0, 20, 40 and 80.
    const float stretch = (ring.back().picture.x - ring.front().picture.x) / row.back().picture.x;
    for (Corner& corner : row) corner.picture = ring.front().picture + Vec2{corner.picture.x * stretch, -rowHeight};
    return row;
  }

  // Triangles between two rows of corners, always advancing the row that lags.
  static std::vector<std::array<Corner, 3>> Zip(const std::vector<Corner>& upper, const std::vector<Corner>& lower) {
    std::vector<std::array<Corner, 3>> strip;
    for (std::size_t u = 0, l = 0; u + 1 < upper.size() || l + 1 < lower.size();) {
      // Compares the sums of the ends, which is twice the middle of each next step, and advances
      // the row whose middle lies further left. Once a row is used up the other advances alone, so
      // 9 corners above and 9 below give 16 triangles.
      const bool advanceUpper =
          l + 1 == lower.size() || (u + 1 < upper.size() && upper[u].picture.x + upper[u + 1].picture.x <
                                                                lower[l].picture.x + lower[l + 1].picture.x);
      strip.push_back({upper[u], lower[l], advanceUpper ? upper[u + 1] : lower[l + 1]});
      ++(advanceUpper ? u : l);
    }
    return strip;
  }

  // Of all the places the rim could start, takes the one that twists the strip least.
  void Sew(const BodyPlan::Tube& tube, const std::vector<Corner>& ring, bool mirrored) {
    Loop rim = Rim(grids_.at(tube.join->tube), *tube.join, mirrored);
    // A hole's rim runs the other way round than an open end's.
    if (tube.join->rows[0] != tube.join->rows[1]) std::ranges::reverse(rim);
    std::vector<std::array<Corner, 3>> best;
    float shortest = std::numeric_limits<float>::max();
    for (std::size_t start = 0; start < rim.size(); ++start) {
      std::ranges::rotate(rim, rim.begin() + 1);
      const auto strip = Zip(LayOut(rim, ring, tube.cell.y), ring);
      float length = 0;
      // The first two corners of each triangle are the rung between the rows, so the sum of rungs
      // measures the twist.
      for (const auto& triangle : strip) length += glm::distance(Place(triangle[0].node), Place(triangle[1].node));
      if (length < shortest) std::tie(best, shortest) = std::tie(strip, length);
    }
    for (const auto& triangle : best) {
      AddTriangle(triangle, mirrored);
      // Nodes on both sides of the strip are marked, and a later join that touches the same node
      // replaces its number of passes.
      for (const Corner& corner : triangle) smoothing_[corner.node] = tube.join->smoothing;
    }
  }

  void SmoothJunctions() {
    std::map<std::size_t, std::set<std::size_t>> neighbours;
    for (const auto& triangle : net_.triangles) {
      for (int i = 0; i < 3; ++i) {
        // Taking the next corner is enough inside the surface: with consistent winding, each
        // neighbour follows the node in one of the triangles around it.
        if (smoothing_.contains(triangle[i].node)) neighbours[triangle[i].node].insert(triangle[(i + 1) % 3].node);
      }
    }
    for (int pass = 0;; ++pass) {
      // New nodes are collected before any is stored, so the result of a pass does not depend on
      // node order. A node with 3 passes moves in passes 0, 1 and 2.
      std::map<std::size_t, BodyNet::Node> moved;
      for (const auto& [node, passes] : smoothing_) {
        if (pass < passes) moved[node] = HalfWayToNeighbours(node, neighbours[node]);
      }
      if (moved.empty()) return;
      for (auto& [node, smoothed] : moved) net_.nodes[node] = std::move(smoothed);
    }
  }

  BodyNet::Node HalfWayToNeighbours(std::size_t index, const std::set<std::size_t>& neighbours) const {
    const BodyNet::Node& node = net_.nodes[index];
    BodyNet::Node result = node;
    // Half of the way is split evenly among the neighbours: with four of them each pulls by 0.125,
    // so a node at 0 among neighbours at 1 goes to 0.5. Weights move alike, so sums of 1 stay 1.
    const float share = 0.5f / neighbours.size();
    for (std::size_t neighbour : neighbours) {
      const BodyNet::Node& other = net_.nodes[neighbour];
      for (std::size_t i = 0; i < node.places.size(); ++i)
        result.places[i] += (other.places[i] - node.places[i]) * share;
      for (std::size_t i = 0; i < node.weights.size(); ++i)
        result.weights[i] += (other.weights[i] - node.weights[i]) * share;
    }
    return result;
  }

  const BodyPlan& plan_;
  BodyNet net_;
  std::map<std::string, BodyGrid> grids_;
  std::map<std::size_t, int> smoothing_;  // passes, by node
};

}  // namespace

BodyNet WeaveBody(const BodyPlan& plan) { return Weaver{plan}.Weave(); }

}  // namespace brawnik
