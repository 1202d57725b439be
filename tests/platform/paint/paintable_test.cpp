/*
 * Stamps paint onto a folded strip and reads the result back through the texture that the view
 * shows, at places given as shares of a quad's island. The fixture activates the paintable and
 * fits it to the pose before any stamp. The history tests need no scene: they change a bare
 * texture, store each state as a step and walk back and forth through the steps.
 */
#include "platform/paint/paintable.h"

#include <functional>

#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "support/test_runtime.h"

namespace brawnik {
namespace {

constexpr Pixel kBare{200, 200, 200}, kRed{255, 0, 0};

void AddQuad(Mesh& mesh, std::array<Vec3, 4> corners, Vec2 uv) {
  // Every quad brings its own four vertices, so neighbours meet only by position and never share
  // an index.
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  const Vec2 steps[] = {{0, 0}, {0.3f, 0}, {0.3f, 0.3f}, {0, 0.3f}};
  for (int i = 0; i < 4; ++i) mesh.vertices.push_back({.position = corners[i], .uv = uv + steps[i]});
  for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

// A strip of unit squares folded like a hairpin, each on an island of its own: two in front, a long way round, and the
// last just behind the first.
class Painting : public testing::Test {
 protected:
  // Lower corners of islands 0.3 wide, with bare texture between them.
  static constexpr Vec2 kLeft{0.1f, 0.1f}, kRight{0.6f, 0.6f}, kBehind{0.1f, 0.6f};

  static MeshRef Hairpin() {
    Mesh mesh;
    const auto add = [&](Vec3 from, Vec3 to, Vec2 uv) {
      AddQuad(mesh, {from, to, to + Vec3{0, 1, 0}, from + Vec3{0, 1, 0}}, uv);
    };
    add({-1, 0, 0}, {0, 0, 0}, kLeft);
    add({0, 0, 0}, {1, 0, 0}, kRight);
    // The way round may share one place in the texture, as no test reads it.
    add({1, 0, 0}, {9, 0, 0}, {2, 2});
    add({9, 0, 0}, {10, 0, 0}, {2, 2});
    add({10, 0, 0}, {11, 0, -0.1f}, {2, 2});
    add({11, 0, -0.1f}, {0, 0, -0.1f}, {2, 2});
    // Only 0.1 behind the first quad, but some 22 units away along the surface.
    add({0, 0, -0.1f}, {-1, 0, -0.1f}, kBehind);
    return Share(std::move(mesh));
  }

  Painting() {
    paintable.Activate();
    paintable.FitToPose();
  }

  void Dab(Vec3 point) { paintable.Stamp({.radius = 0.3f, .color = kRed.ToColor()}, point, Quat{1, 0, 0, 0}); }
  // A share of 0 to 1 spans the island. On the right quad it equals x on the strip: 0.15 reads u =
  // 0.6 + 0.045.
  Pixel At(Vec2 island, Vec2 share) const { return Pixel::From(view.material.texture->Sample(island + share * 0.3f)); }

  TestRuntime runtime;
  SceneObject& object = Scene::Root().AddChild("Strip");
  const TextureRef given = std::make_shared<Texture>(8, 8, kBare);
  MeshView& view = object.Add<MeshView>(Hairpin(), Material{.texture = given});
  Paintable& paintable = object.Add<Paintable>(128);
};

TEST_F(Painting, AStampCrossesASeamWithoutALineButNotAGap) {
  // Reaches from x = -0.35 to 0.25, so on the right quad 0.15 is painted and 0.4 is not. The point
  // read on the back lies straight behind the dab, within its radius through the air, yet must
  // stay bare.
  Dab({-0.05f, 0.5f, 0});
  EXPECT_EQ(At(kLeft, {1, 0.5f}), kRed);
  EXPECT_EQ(At(kRight, {0, 0.5f}), kRed);
  EXPECT_EQ(At(kRight, {0.15f, 0.5f}), kRed);
  EXPECT_EQ(At(kRight, {0.4f, 0.5f}), kBare);
  EXPECT_EQ(At(kBehind, {0.05f, 0.5f}), kBare);
}

TEST_F(Painting, TheGivenTextureIsNeverPaintedAndComesBack) {
  Dab({-0.5f, 0.5f, 0});
  paintable.Deactivate();
  EXPECT_EQ(view.material.texture, given);

  paintable.Activate();
  const TextureRef later = std::make_shared<Texture>(4, 4);
  // A texture set during painting gives way to the canvas by the next frame, but is remembered as
  // the one to give back. The canvas is also a new one: the earlier dab is gone.
  view.material.texture = later;
  runtime.Frames();
  EXPECT_EQ(At(kLeft, {0.5f, 0.5f}), kBare);
  paintable.Deactivate();
  EXPECT_EQ(view.material.texture, later);
}

TEST_F(Painting, TheSameDabPaintsAgainAfterTheCanvasChangedOtherwise) {
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"undo", [&] { paintable.Undo(); }},
      {"clear", [&] { paintable.Clear(); }},
      {"new picture", [&] { paintable.ClearTo(*given); }},
  };
  for (const auto& [name, change] : changes) {
    Dab({-0.5f, 0.5f, 0});
    // Closes the dab into a step, so that the undo takes back just this.
    paintable.EndUndoStep();
    change();
    ASSERT_EQ(At(kLeft, {0.5f, 0.5f}), kBare) << name;
    // Exactly the same stamp as before the change; it must not be taken for one that is already on
    // the canvas.
    Dab({-0.5f, 0.5f, 0});
    EXPECT_EQ(At(kLeft, {0.5f, 0.5f}), kRed) << name;
    EXPECT_EQ(At(kLeft, {0.3f, 0.5f}), kRed) << name;
    paintable.Clear();
  }
}

// Shapes of 4 by 4 pixels, with their paint where a whole stamp cannot be taken for painted all over or not at all.
TEST_F(Painting, AShapePaintsWhereItsAlphaIsAndNowhereElse) {
  const auto shape = [](auto painted) {
    auto texture = std::make_shared<Texture>(4, 4);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) texture->At(x, y).a = painted(x, y) ? 255 : 0;
    }
    return texture;
  };
  struct Case {
    const char* name;
    TextureRef shape;
    Vec2 painted, bare;  // as shares of the square, around the stamp's middle at 0.5
  };
  // With a radius of 0.3 the stamp covers shares 0.2 to 0.8, so a shape's pixel is 0.15 wide.
  // Column 3 has its middle at 0.725, and row 1, counted from the top, at 0.575.
  const Case cases[] = {
      {"a ring",
       shape([](int x, int y) { return !((x == 1 || x == 2) && (y == 1 || y == 2)); }),
       {0.725f, 0.5f},
       {0.5f, 0.5f}},
      {"one pixel off the middle",
       shape([](int x, int y) { return x == 3 && y == 1; }),
       {0.725f, 0.575f},
       {0.275f, 0.5f}},
      {"empty", shape([](int, int) { return false; }), {-1, -1}, {0.5f, 0.5f}},
      {"no pixels", std::make_shared<Texture>(), {-1, -1}, {0.5f, 0.5f}},
  };
  for (const Case& test : cases) {
    paintable.Stamp({.shape = test.shape, .radius = 0.3f, .color = kRed.ToColor()}, {-0.5f, 0.5f, 0}, Quat{1, 0, 0, 0});
    // Negative shares mark a shape that must paint nothing at all.
    if (test.painted.x >= 0) {
      EXPECT_EQ(At(kLeft, test.painted), kRed) << test.name;
    }
    EXPECT_EQ(At(kLeft, test.bare), kBare) << test.name;
    paintable.Clear();
  }
}

TEST(PaintHistory, ForgetsItsOldestStepsToKeepItsBudget) {
  Texture picture{16, 16};
  PaintHistory history;
  history.budgetBytes = 7000;
  history.Restart(picture);
  for (std::uint8_t shade = 1; shade <= 20; ++shade) {
    std::ranges::fill(picture.Pixels(), Pixel{shade});
    history.Store(picture);
    EXPECT_LE(history.Bytes(), history.budgetBytes);
  }
  while (history.CanUndo()) history.Undo(picture);
  // Undone as far as possible, 20 steps end at shade 17: only the last three were kept.
  EXPECT_EQ(picture.At(9, 9).r, 17);

  history.Redo(picture);
  EXPECT_EQ(picture.At(9, 9).r, 18);
  picture.At(0, 0) = kRed;
  // Storing a new change after an undo drops the steps that could be redone.
  history.Store(picture);
  EXPECT_FALSE(history.CanRedo());
}

TEST(PaintHistory, AStepHoldsEveryChangedPixelWhereverItLies) {
  Texture picture{10, 13};  // not a whole number of the runs that are compared at once
  PaintHistory history;
  history.Restart(picture);
  const int changed[] = {0, 63, 127, 129};  // the last two alone in their runs, at the end
  for (int index : changed) picture.Pixels()[index] = kRed;
  picture.MarkChanged();
  history.Store(picture);
  history.Undo(picture);
  EXPECT_TRUE(std::ranges::all_of(picture.Pixels(), [](Pixel pixel) { return pixel == Pixel{}; }));
  history.Redo(picture);
  for (int index = 0; index < 130; ++index) {
    // Redoing must bring back these four pixels and touch none of the other 126.
    EXPECT_EQ(picture.Pixels()[index] == kRed, std::ranges::count(changed, index) == 1) << index;
  }
}

}  // namespace
}  // namespace brawnik
