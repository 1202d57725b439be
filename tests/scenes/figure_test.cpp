/*
 * Checks the woven character from several sides: the geometry of its body mesh, the path of a
 * lifting hand, the faces it pulls and the errors that a faulty body plan raises. The fixture
 * builds a new figure for each of its tests, so they may swap meshes and fire triggers freely.
 * Shape sets the build first, and the animator then plays while the runtime advances.
 */
#include "scenes/lifter/figure.h"

#include <gmock/gmock.h>

#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/assets.h"
#include "scenes/lifter/figure_kit.h"
#include "support/test_runtime.h"

namespace brawnik {
namespace {

class TheFigure : public testing::Test {
 protected:
  // Shape 0 takes the weight itself, and for a girl shapes 1 and 2 share 100 between them. A
  // weight of 120 gives strong = 0, so 100 and 0; a weight of -50 gives strong = 100, so 0 and
  // 100. At -80 strong is about 118, which drives shape 1 below zero.
  void Shape(float weight, bool girl) {
    const float strong = (120 - weight) / 1.7f;
    figure.body->SetShapeWeight(0, weight);
    figure.body->SetShapeWeight(1, girl ? 100 - strong : 0);
    figure.body->SetShapeWeight(2, girl ? strong : 0);
    runtime.Frames();
  }

  // Must stay above the figure: members are built in this order, and the scene root is asked for
  // while the figure is built.
  TestRuntime runtime;
  Figure figure = BuildFigure(Scene::Root().AddChild("Lifter"));
};

TEST_F(TheFigure, HasNoHolesWhenPosed) {
  Shape(-30, true);
  for (const MeshRef& mesh : {MeshRef{figure.body->mesh}, figure.body->distantMesh}) {
    figure.body->mesh = mesh;
    const Mesh posed = figure.body->Snapshot();
    // Each edge of a closed, consistently wound surface is walked once in either direction.
    std::map<std::array<float, 6>, int> balance;
    // Edges are keyed by position and not by index, so vertices that are doubled at the same spot
    // still match. The second index steps round within its own triangle: i = 4 leads to 5, and i =
    // 5 back to 3.
    for (std::size_t i = 0; i < posed.indices.size(); ++i) {
      const Vec3 from = posed.vertices[posed.indices[i]].position;
      const Vec3 to = posed.vertices[posed.indices[i / 3 * 3 + (i + 1) % 3]].position;
      ++balance[{from.x, from.y, from.z, to.x, to.y, to.z}];
      --balance[{to.x, to.y, to.z, from.x, from.y, from.z}];
    }
    EXPECT_EQ(std::ranges::count_if(balance, [](const auto& edge) { return edge.second != 0; }), 0);
  }
}

TEST_F(TheFigure, NoSpotOfTheSkinPictureIsUsedTwice) {
  constexpr int kSamples = 384;
  const Mesh& mesh = *figure.body->mesh;
  std::vector<int> uses(kSamples * kSamples);
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int which) { return mesh.vertices[mesh.indices[i + which]].uv * float{kSamples}; };
    const Vec2 a = corner(0), b = corner(1), c = corner(2);
    // Turns an offset from corner a into the shares of b and c. A sample lies inside the triangle
    // when both shares are positive and their sum is below 1.
    const glm::mat2 toShares = glm::inverse(glm::mat2{b - a, c - a});
    const glm::ivec2 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
    // Also keeps the index into uses within its bounds.
    ASSERT_TRUE(low.x > 0 && low.y > 0 && high.x < kSamples && high.y < kSamples);
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec2 shares = toShares * (Vec2(x + 0.37f, y + 0.61f) - a);
        // The small margin leaves out samples on an edge, which two neighbours might otherwise
        // both count.
        uses[y * kSamples + x] += shares.x > 1e-3f && shares.y > 1e-3f && shares.x + shares.y < 0.999f;
      }
    }
  }
  EXPECT_EQ(std::ranges::max(uses), 1);
}

TEST_F(TheFigure, CurlsUprightBesideTheFaceAtEverySize) {
  const Figure::Hand& hand = figure.hands[0];
  figure.animator->SetBool(hand.trigger + "_Avaible", true);
  for (const auto& [weight, girl] : {std::pair{120.f, false}, {-80.f, false}, {120.f, true}, {-80.f, true}}) {
    Shape(weight, girl);
    runtime.Run(0.5);
    figure.animator->Fire(hand.trigger);
    Bounds path;
    for (int frame = 0; frame < 60; ++frame) {
      runtime.Frames();
      path.Add(hand.point->Position());
      // The hand's own up axis may lean by about 25 degrees at most, as the cosine of that is 0.9.
      ASSERT_GT((hand.point->Rotation() * Vec3{0, 1, 0}).y, 0.9f);
    }
    SCOPED_TRACE(weight);
    EXPECT_GT(path.Size().y, 2);
    EXPECT_GT(path.min.z, 0.3f);
    EXPECT_LT(path.max.x, -1.3f);
    EXPECT_GT(path.min.x, -3.3f);
  }
}

TEST_F(TheFigure, VictoryAndDefeatShowInTheFaceAndEndByThemselves) {
  for (const auto& [trigger, expression] : {std::pair{"Victory", "cheer"}, {"Lose", "sad"}}) {
    figure.animator->Fire(trigger);
    runtime.Run(1);
    EXPECT_EQ(figure.face->mesh, Service<FigureKit>().faces.at(expression));
    runtime.Run(4);
    EXPECT_EQ(figure.animator->StateName(0), "Idle");
  }
}

TEST(BodyPlan, RejectsWhatCannotBeWoven) {
  const struct {
    std::string good, bad, complaint;
  } cases[] = {{R"("rows": [19, 19])", R"("rows": [19, 99])", "leg must join"},
               {R"("parent": "Thigh.L")", R"("parent": "Foot.L")", "must come after its parent"},
               {R"({"Foot.L": 1})", R"({"Toe.L": 1})", "no bone named Toe.L"}};
  for (const auto& [good, bad, complaint] : cases) {
    std::string text = ReadAsset("character/body.json");
    // Should the asset no longer contain the good text, find gives npos and replace throws, so the
    // case fails instead of passing unchanged.
    text.replace(text.find(good), good.size(), bad);
    EXPECT_THAT([&] { FromJson<BodyPlan>(text); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace brawnik
