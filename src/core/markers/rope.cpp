/*
 * Simulates a hanging ribbon as a chain of nodes in the object's local space. Each fixed step
 * carries the nodes on by their last move plus gravity, puts them outside obstacles and then evens
 * out the gaps between neighbours. Each frame places the whole rope at its height and copies the
 * nodes into the drawn line. OnFrame also decides whether the rope is in sight, and OnFixedStep
 * does nothing while it is not.
 */
#include "core/markers/rope.h"

#include "core/markers/height_pin.h"
#include "platform/device/display.h"
#include "platform/runtime/clock.h"
#include "platform/scene/bounds.h"
#include "platform/storage/json.h"
#include "platform/ui/ribbon.h"

namespace brawnik {
namespace {

// A shorter move is given no direction, which avoids dividing by a length of zero.
constexpr float kLeastMove = 0.00001f;

}  // namespace

void RopeTuning::MapJson(JsonMapper& json) {
  json("Gravity", Gravity);
  json("Iterations", Iterations);
  json("SpringStiffness", SpringStiffness);
  json("NodeDistance", NodeDistance);
  json("TotalNodes", TotalNodes);
  json("RopeWidth", RopeWidth);
  json("RibbonHeight", RibbonHeight);
  json("SpringMotorSpeed", SpringMotorSpeed);
  json("SpringMotorMultiplier", SpringMotorMultiplier);
  // KeepDistances works on pairs, so a single node would never be pinned to an attach point.
  if (TotalNodes < 2) json.Fail("TotalNodes", "must be at least 2");
}

void Rope::OnCreate() {
  LineRenderer = Object().Get<ui::Ribbon>();
  ContactFilter = {.layerMask = LayerMask};
  for (int i = 0; i < TotalNodes; ++i) {
    RopeNode& node = NodeTemplate.Make(Object());
    // With 5 nodes the fractions run from 0 to 0.8; the last node reaches the right attach point
    // when KeepDistances pins it.
    const float fraction = static_cast<float>(i) / TotalNodes;
    node.Object().SetPosition({Vec2{Mix(AttachPointLeft->Position(), AttachPointRight->Position(), fraction)}, 0});
    // Equal to the current position, so the node starts without speed.
    node.PreviousPosition = node.Object().LocalPosition();
    RopeNodes.emplace_back(node);
  }
  LineRenderer->points.resize(RopeNodes.size());
}

void Rope::OnFrame() {
  const std::optional<Vec2> place = ScreenPointAbovePlayer(RibbonHeight);
  if (place) Object().SetPosition({*place, 0});
  isRenderingRibbon = place && IsOnScreen();
  LineRenderer->opacity = isRenderingRibbon ? 1 : 0;
  if (!isRenderingRibbon) return;
  LineRenderer->width = RopeWidth;
  for (std::size_t i = 0; i < RopeNodes.size(); ++i) LineRenderer->points[i] = RopeNodes[i]->Object().Position();
}

bool Rope::IsOnScreen() const {
  Bounds chain;
  for (const Handle<RopeNode>& node : RopeNodes) chain.Add(node->Object().LocalPosition());
  // What hangs from the nodes is no larger than the gap between them.
  const Vec3 low = Object().ToWorld(chain.min - NodeDistance), high = Object().ToWorld(chain.max + NodeDistance);
  const Vec2 screen = Service<Display>().Size();
  // An overlap test: a rope partly beyond an edge still counts as on screen.
  return high.x > 0 && high.y > 0 && low.x < screen.x && low.y < screen.y && LineRenderer->IsDisplayed();
}

void Rope::OnFixedStep() {
  if (!isRenderingRibbon) return;
  // Only the middle node, index 3 of 7, gets the motor's push, with the value worked out in the
  // step before.
  for (std::size_t i = 0; i < RopeNodes.size(); ++i)
    StepNode(*RopeNodes[i], i == RopeNodes.size() / 2 ? SpringMotor : 0);
  SpringMotor = SpringMotorMultiplier * static_cast<float>(std::sin(Clock::GameTime() * SpringMotorSpeed));
  // Correcting one pair disturbs its neighbour, so more passes bring the gaps closer to
  // NodeDistance.
  for (int pass = 0; pass < Iterations; ++pass) KeepDistances();
}

void Rope::StepNode(RopeNode& node, float push) {
  const Vec3 current = node.Object().LocalPosition();
  // The distance covered since the last step serves as the speed. KeepDistances leaves
  // PreviousPosition alone, so its corrections carry over into the next move.
  const Vec3 move = current - std::exchange(node.PreviousPosition, current) + Gravity * Clock::kFixedStep;
  const float distance = glm::length(move);
  const Vec3 direction = distance > kLeastMove ? move / distance : Vec3{0};
  const Vec3 target =
      PushedOut(node.Object(), direction, distance).value_or(current + move + direction * (push + SpringStiffness));
  node.Object().SetLocalPosition({target.x, target.y, 0});
}

// Where the node lies on the edge of the first obstacle that it touched on its way here, if there is one.
std::optional<Vec3> Rope::PushedOut(const SceneObject& node, Vec3 direction, float distance) {
  // The cast runs backwards along the move. The distance is local, so the object's scale turns it
  // into the world units of the positions.
  const CircleCast cast{node.Position(), node.Scale().x / 2, -direction, distance * Object().Scale().x};
  for (const CircleHit& hit : CastCircle(cast, ContactFilter, RaycastHitBuffer)) {
    const SolidDisc& obstacle = *hit.collider;
    // A hit exactly at the centre gives no direction to push in, and normalizing it would divide
    // by zero.
    if (obstacle.layer != kObstacleLayer || hit.point == obstacle.Center()) continue;
    const Vec2 outward = glm::normalize(hit.point - obstacle.Center());
    // The node ends up touching the edge: a radius of 50 and a node radius of 5 put it 55 from the
    // centre.
    return Object().ToLocal({obstacle.Center() + outward * (obstacle.Radius() + cast.radius), 0});
  }
  return {};
}

void Rope::KeepDistances() {
  for (std::size_t i = 0; i + 1 < RopeNodes.size(); ++i) {
    SceneObject& left = RopeNodes[i]->Object();
    SceneObject& right = RopeNodes[i + 1]->Object();
    const Vec2 apart = right.LocalPosition() - left.LocalPosition();
    // Nodes on the same spot have no direction to part in and are left as they are.
    if (const float distance = glm::length(apart); distance > 0) {
      // Each node takes half the error: 14 apart with a NodeDistance of 10, both move 2 closer; 6
      // apart, both move 2 away.
      const Vec3 pull{apart * ((distance - NodeDistance) / distance / 2), 0};
      left.SetLocalPosition(left.LocalPosition() + pull);
      right.SetLocalPosition(right.LocalPosition() - pull);
    }
    // The ends are put back after the pull has moved them, so the chain stays fixed to its attach
    // points. With two nodes, both lines apply to the same pair.
    if (i == 0) left.SetLocalPosition(AttachPointLeft->LocalPosition());
    if (i + 2 == RopeNodes.size()) right.SetLocalPosition(AttachPointRight->LocalPosition());
  }
}

}  // namespace brawnik
