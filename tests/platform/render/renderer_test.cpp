#include "platform/render/renderer.h"

#include "platform/desktop/window.h"
#include "platform/device/device_facts.h"
#include "platform/device/display.h"
#include "platform/render/model_preview.h"
#include "platform/render/offscreen.h"
#include "platform/render/render_target.h"
#include "platform/scene/follow_camera.h"
#include "platform/scene/mesh_fixtures.h"
#include "platform/scene/mesh_view.h"
#include "platform/scene/particle_emitter.h"
#include "platform/scene/scene.h"
#include "platform/scene/sky.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "support/test_runtime.h"

namespace brawnik {
namespace {

constexpr Pixel kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

void Fill(Texture& texture, const PixelRect& area, Pixel color) {
  for (int y = area.y; y < area.y + area.height; ++y) std::fill_n(&texture.At(area.x, y), area.width, color);
  texture.MarkChanged(area);
}

// Red above green.
std::shared_ptr<Texture> Flag() {
  auto flag = std::make_shared<Texture>(8, 8, kGreen);
  Fill(*flag, {0, 0, 8, 4}, kRed);
  return flag;
}

struct Rendering : testing::Test {
  Rendering() {
    Service<Display>().Resize(90, 160);
    Service<Sky>().SetTexture("_Ramp", std::make_shared<Texture>(1, 1, kBlue));
    camera.Object().SetLocalPosition({0, 0, 20});
  }

  MeshView& Show(Mesh mesh, Vec3 position, TextureRef texture = nullptr) {
    SceneObject& object = Scene::Root().AddChild("Shown");
    object.SetLocalPosition(position);
    return object.Add<MeshView>(Share(std::move(mesh)), Material{.texture = std::move(texture), .unlit = true});
  }
  Pixel SeenAt(Vec3 point) {
    const Texture shot = renderer.Screenshot();
    const Vec3 onScreen = camera.WorldToScreen(point);
    return shot.At(static_cast<int>(onScreen.x), shot.Height() - 1 - static_cast<int>(onScreen.y));
  }

  TestRuntime runtime;
  Renderer& renderer = InstallOffscreenRenderer();
  Camera& camera = AddMainCamera(Scene::Root());
};

TEST_F(Rendering, ThingsAppearWhereTheCameraSaysAtAnyRenderResolution) {
  Show(Square(), {2, 3, 0}, Flag());
  for (const int width : {90, 63}) {
    Service<Display>().SetRenderResolution(width, width * 16 / 9);
    EXPECT_EQ(SeenAt({2, 3.5, 0}), kRed);
    EXPECT_EQ(SeenAt({2, 2.5, 0}), kGreen);
    EXPECT_EQ(SeenAt({-2, 3, 0}), kBlue);
  }
}

TEST_F(Rendering, TheSkyBlendsToItsSecondRampAndNoFurther) {
  Service<Sky>().SetTexture("_Ramp2", std::make_shared<Texture>(1, 1, Pixel{100, 0, 0}));
  Service<Sky>().SetFloat("_Lerp", 2);
  EXPECT_EQ(SeenAt({0, 5, 0}), (Pixel{100, 0, 0}));
}

// Above the horizon the sky is drawn; well below it, where nothing stands, the picture has the horizon's colour. Seen
// level, down, up, rolled, and from so high that the planet is a disc with sky all round it.
TEST_F(Rendering, TheSkyFillsAllAboveTheHorizonFromEveryView) {
  constexpr Pixel kHorizon{200, 120, 40}, kHigh{20, 40, 220};
  auto ramp = std::make_shared<Texture>(64, 1, kHigh);
  ramp->At(0, 0) = kHorizon;
  Service<Sky>().SetTexture("_Ramp", ramp);
  const float radius = Service<Sky>().planetRadius;
  const struct {
    Vec3 position, angles;
  } views[] = {{{0, 2, 20}, {0, 0, 0}},    {{0, 2, 20}, {-5, 0, 0}},          {{0, 2, 20}, {15, 0, 0}},
               {{0, 40, 20}, {-5, 0, 35}}, {{0, 4 * radius, 0}, {-70, 0, 0}}, {{0, 6 * radius, 0}, {-90, 0, 0}}};
  for (const auto& view : views) {
    SCOPED_TRACE(testing::Message() << "from " << view.position.y << " turned " << view.angles.x << ", "
                                    << view.angles.z);
    camera.Object().SetLocalPosition(view.position);
    camera.Object().SetLocalAngles(view.angles);
    const Texture shot = renderer.Screenshot();
    const Vec3 fromCentre = view.position + Vec3{0, radius, 0};
    const float horizon = glm::radians(90.f) + std::acos(radius / glm::length(fromCentre));
    int skyMissing = 0, wrongBelow = 0, seenAbove = 0, seenBelow = 0;
    for (int y = 0; y < shot.Height(); ++y) {
      for (int x = 0; x < shot.Width(); ++x) {
        const Vec3 ahead = camera.ScreenRay({x + 0.5f, shot.Height() - y - 0.5f}).direction;
        const float height = (horizon - std::acos(glm::dot(ahead, glm::normalize(fromCentre)))) / glm::radians(36.f);
        const Pixel seen = shot.At(x, y);
        const int fromHorizon =
            std::abs(seen.r - kHorizon.r) + std::abs(seen.g - kHorizon.g) + std::abs(seen.b - kHorizon.b);
        if (height > 0.06f) {
          ++seenAbove;
          skyMissing += fromHorizon < 60;
        } else if (height < -0.15f) {
          ++seenBelow;
          wrongBelow += fromHorizon > 3;
        }
      }
    }
    EXPECT_GT(seenAbove, 100);
    EXPECT_GT(seenBelow, 100);
    EXPECT_EQ(skyMissing, 0);
    EXPECT_EQ(wrongBelow, 0);
  }
}

// A particle is drawn only within its sprite's outline, and that must be the part of the sprite that shows.
TEST_F(Rendering, AParticleShowsItsSpriteWithinTheOutline) {
  auto sprite = std::make_shared<Texture>(16, 16, Pixel{0, 0, 0, 0});
  Fill(*sprite, {1, 1, 6, 6}, kRed);  // round a quarter of the way in from the top left
  Scene::Root().AddChild("Sparks").Add<ParticleEmitter>(
      ParticleStyle{.count = 1, .burst = true, .life = {100, 100}, .size = {4, 4}}, sprite, SpriteOutline(*sprite));
  runtime.Frames();
  EXPECT_EQ(SeenAt({-1, 1, 0}), kRed);
  EXPECT_EQ(SeenAt({1, -1, 0}), kBlue);
}

TEST_F(Rendering, ChangedAndReplacedTexturesReachTheScreen) {
  const auto flag = Flag();
  MeshView& view = Show(Square(), {0, 0, 0}, flag);
  SeenAt({});
  Fill(*flag, {4, 4, 4, 4}, kBlack);
  EXPECT_EQ(SeenAt({0.5, -0.5, 0}), kBlack);
  EXPECT_EQ(SeenAt({-0.5, -0.5, 0}), kGreen);
  *flag = Texture(32, 32, kRed);
  EXPECT_EQ(SeenAt({0.5, -0.5, 0}), kRed);
  view.material.texture = Flag();
  EXPECT_EQ(SeenAt({0.5, -0.5, 0}), kGreen);
}

// The GPU's buffers of a mesh that is let go are filled again with the next one, which may be longer or shorter.
TEST_F(Rendering, AMeshReplacedInEachFrameShowsOnlyItsOwnTriangles) {
  const auto squaresAt = [](const std::vector<float>& xs) {
    Mesh squares;
    for (const float x : xs) squares.Append(Square(), glm::translate(Mat4{1}, {x, 0, 0}));
    return Share(std::move(squares));
  };
  MeshView& view = Show(Square(), {0, 0, 0}, Flag());
  view.mesh = Share(PosableSquare());  // a copy laid out otherwise, that no plain mesh can take over
  SeenAt({});
  for (const std::vector<float>& xs : std::vector<std::vector<float>>{{-3, 3}, {3}, {-3, 0, 3}, {0}, {}, {-3}}) {
    view.mesh = squaresAt(xs);
    for (const float x : {-3.f, 0.f, 3.f}) {
      const bool shown = std::ranges::find(xs, x) != xs.end();
      EXPECT_EQ(SeenAt({x, 0.5, 0}), shown ? kRed : kBlue) << xs.size() << " squares, at " << x;
      EXPECT_EQ(SeenAt({x, -0.5, 0}), shown ? kGreen : kBlue) << xs.size() << " squares, at " << x;
    }
  }
}

TEST_F(Rendering, ADeferredTextureIsDrawnOnceWhenItIsFirstSeen) {
  int drawings = 0;
  const auto flag = std::make_shared<Texture>(Texture::Deferred([&drawings] {
    ++drawings;
    return *Flag();
  }));
  Show(Square(), {0, 0, 0}, flag);
  EXPECT_EQ(drawings, 0);
  EXPECT_EQ(SeenAt({0, 0.5, 0}), kRed);
  EXPECT_EQ(SeenAt({0, -0.5, 0}), kGreen);
  EXPECT_EQ(drawings, 1);
}

TEST_F(Rendering, ShapesAndBonesMoveWhatIsDrawnEvenIntoView) {
  MeshView& view = Show(PosableSquare(), {50, 0, 0});
  SeenAt({});
  const int withoutIt = renderer.Counts().drawCalls;

  SceneObject& bone = Scene::Root().AddChild("Bone");
  bone.SetLocalAngles({0, 0, 90});
  view.bones = {bone};
  view.SetShapeWeight(0, -300);
  EXPECT_EQ(SeenAt({0, -3, 0}), Pixel{});
  EXPECT_EQ(SeenAt({0, 0, 0}), kBlue);
  EXPECT_EQ(renderer.Counts().drawCalls, withoutIt + 1);
}

TEST_F(Rendering, AStageIsSeenOnlyThroughItsTexture) {
  Camera& stageCamera = Scene::Root().AddChild("Stage camera").Add<Camera>();
  stageCamera.Object().SetLocalPosition({0, 0, 2});
  stageCamera.target = std::make_shared<Texture>(32, 32);
  stageCamera.SetSubject(Show(Square(), {0, 0, 0}, Flag()).Object());
  Show(Square(), {0, 4, 0}, stageCamera.target);
  EXPECT_EQ(SeenAt({0, 0, 0}), kBlue);
  EXPECT_EQ(SeenAt({0, 4.5, 0}), kRed);
  EXPECT_EQ(SeenAt({0, 3.5, 0}), kGreen);
}

TEST_F(Rendering, APreviewFramesItsModelUprightOnAClearBackground) {
  SceneObject& model = Show(Square(), {300, -20, 7}, Flag()).Object();
  model.SetLocalScale(40);
  model.Hide();
  const Texture preview = RenderPreview(model, {.width = 100, .height = 100, .direction = {0, 0, -1}, .padding = 0.1f});
  EXPECT_EQ(preview.At(11, 11), kRed);
  EXPECT_EQ(preview.At(88, 88), kGreen);
  EXPECT_EQ(preview.At(8, 50).a, 0);
  EXPECT_EQ(preview.At(50, 91).a, 0);
}

// The GL programs alive, among the first names that a driver hands out.
int LivePrograms() {
  int live = 0;
  for (GLuint name = 1; name < 4096; ++name) live += glIsProgram(name) == GL_TRUE;
  return live;
}

struct RenderingUi : Rendering {
  ui::Image& Box(const std::string& name, Vec2 center, Color color) { return Box(canvas, name, center, color); }
  ui::Image& Box(ui::Canvas& on, const std::string& name, Vec2 center, Color color) {
    ui::Image& box = ui::Make<ui::Image>(on, name, ui::At(ui::kBottomLeft, center, {160, 160}));
    box.cornerRadius = 0;
    box.color = color;
    return box;
  }
  // A checkerboard of single pixels across most of the screen, at a slant: what smoothing or scaling gets wrong shows.
  void ShowTiltedChecker() {
    auto checker = std::make_shared<Texture>(32, 32, kBlack);
    for (int y = 0; y < 32; ++y) {
      for (int x = y % 2; x < 32; x += 2) checker->At(x, y) = Pixel{255, 255, 255};
    }
    MeshView& shown = Show(Square(), {0, 0, 0}, checker);
    shown.Object().SetLocalScale({13, 23, 1});
    shown.Object().SetLocalRotation(glm::angleAxis(0.3f, Vec3{0, 0, 1}));
  }
  // A frame of a small window, and the GL programs alive after it.
  std::pair<Texture, int> WindowFrame() {
    runtime.Frames();
    RenderTarget window({90, 160}, false);
    renderer.DrawFrame({90, 160}, {0, 0, 90, 160}, window.Framebuffer());
    return {window.Read(), LivePrograms()};
  }
  // At a point of the design, whose screen is eight times smaller.
  Pixel ShownAt(Vec2 design) {
    runtime.Frames();
    const Texture shot = renderer.Screenshot();
    return shot.At(static_cast<int>(design.x / 8), shot.Height() - 1 - static_cast<int>(design.y / 8));
  }

  ui::Canvas& canvas = ui::MakeCanvas(Scene::Root(), "Canvas", 0);
};

TEST_F(RenderingUi, TheUiIsDrawnAgainWhereItChangedAndStaysRightElsewhere) {
  constexpr Vec2 kLeft{180, 640}, kRight{540, 640}, kLow{540, 200};
  ui::Image& left = Box("Left", kLeft, Color::Hex(0xff0000));
  ui::Image& right = Box("Right", kRight, Color::Hex(0x00ff00));
  EXPECT_EQ(ShownAt(kLeft), kRed);
  EXPECT_EQ(ShownAt(kRight), kGreen);

  left.color = Color::Hex(0x000000);
  EXPECT_EQ(ShownAt(kLeft), kBlack);
  EXPECT_EQ(ShownAt(kRight), kGreen);

  right.Place(ui::At(ui::kBottomLeft, kLow, {160, 160}));
  EXPECT_EQ(ShownAt(kRight), kBlue);
  EXPECT_EQ(ShownAt(kLow), kGreen);
  EXPECT_EQ(ShownAt(kLeft), kBlack);

  left.Object().Hide();
  EXPECT_EQ(ShownAt(kLeft), kBlue);
  EXPECT_EQ(ShownAt(kLow), kGreen);
}

// Where the UI changes, its area is drawn again out to whole pixels. A still box beside it whose edge lies part way
// into such a pixel fills that pixel too when it covers its centre, so it must be drawn again there, on every side and
// at every gap: wherever the changing box is not, the screen must stay as it was when first drawn whole.
TEST_F(RenderingUi, UiBesideAChangeStaysWholeToItsLastPixel) {
  // In pixels, from the bottom left: 30.375 to 59.625 across and 65.375 to 94.625 up.
  ui::Image& still = Box("Still", {360, 640}, Color::Hex(0x00ff00));
  still.Place(ui::At(ui::kBottomLeft, {360, 640}, {234, 234}));
  ui::Image& pulse = Box("Pulse", {0, 0}, Color::Hex(0xff0000));
  // A texture of their own, which stays the same: the atlas's page takes a new letter in each frame for a while, and
  // all that it shows counts as changed meanwhile.
  const auto white = std::make_shared<Texture>(4, 4, Pixel{255, 255, 255});
  still.texture = pulse.texture = white;
  pulse.Object().Hide();
  const Texture whole = renderer.Screenshot();
  pulse.Object().Show();
  struct Side {
    const char* name;
    Vec2 direction;
  };
  for (const Side& side :
       {Side{"left", {-1, 0}}, Side{"right", {1, 0}}, Side{"below", {0, -1}}, Side{"above", {0, 1}}}) {
    for (const float gap : {1.f, 1.125f, 1.25f, 1.375f, 1.5f, 2.f}) {
      // Pixels left wrong by the last case are drawn again with the still box.
      still.Object().Hide();
      renderer.Screenshot();
      still.Object().Show();
      // A box of 10 pixels, `gap` pixels from the still one, which moves there and then changes its colour.
      const Vec2 center = Vec2{360, 640} + side.direction * (117 + 8 * gap + 40);
      pulse.Place(ui::At(ui::kBottomLeft, center, {80, 80}));
      pulse.color = Color::Hex(0xff0000);
      renderer.Screenshot();
      pulse.color = Color::Hex(0x000000);
      const Texture shot = renderer.Screenshot();
      // The pulse's pixels, rounded outward, from the top left as the shot is.
      const Vec2 low = (center - 40.f) / 8.f, high = (center + 40.f) / 8.f;
      const int left = static_cast<int>(std::floor(low.x)), right = static_cast<int>(std::ceil(high.x));
      const int top = 160 - static_cast<int>(std::ceil(high.y)), bottom = 160 - static_cast<int>(std::floor(low.y));
      int wrong = 0;
      for (int y = 0; y < whole.Height(); ++y) {
        for (int x = 0; x < whole.Width(); ++x) {
          const bool inPulse = x >= left && x < right && y >= top && y < bottom;
          wrong += !inPulse && shot.At(x, y) != whole.At(x, y);
        }
      }
      EXPECT_EQ(wrong, 0) << "with the change " << side.name << ", " << gap << " pixels away";
    }
  }
}

bool Near(Pixel seen, Pixel expected) {
  const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
  return near(seen.r, expected.r) && near(seen.g, expected.g) && near(seen.b, expected.b);
}

// What changes often is drawn anew in every frame, under the UI that is kept, and what is kept is laid over it only
// where it has something: each of them must stay right, in its order, at the screen's edges too.
TEST_F(RenderingUi, WhatChangesOftenIsDrawnInEachFrameInItsPlaceAmongTheKeptUi) {
  constexpr Vec2 kPulseOnly{220, 640}, kBoth{320, 640}, kGlassOnly{420, 640}, kFarCorner{712, 1272};
  ui::Canvas& often = ui::MakeCanvas(Scene::Root(), "Often", -1);
  often.changesOften = true;
  ui::Image& pulse = Box(often, "Pulse", {280, 640}, Color::Hex(0xff0000));
  Box("Glass", {360, 640}, Color::Hex(0x00ff00, 0.5f));
  Box("Corner", {680, 1240}, Color::Hex(0xff0000));
  EXPECT_PRED2(Near, ShownAt(kPulseOnly), kRed);
  EXPECT_PRED2(Near, ShownAt(kBoth), (Pixel{128, 128, 0}));
  EXPECT_PRED2(Near, ShownAt(kGlassOnly), (Pixel{0, 128, 128}));
  EXPECT_EQ(ShownAt(kFarCorner), kRed);

  pulse.color = Color::Hex(0x000000);
  EXPECT_EQ(ShownAt(kPulseOnly), kBlack);
  EXPECT_PRED2(Near, ShownAt(kBoth), (Pixel{0, 128, 0}));

  pulse.Place(ui::At(ui::kBottomLeft, {280, 300}, {160, 160}));
  EXPECT_EQ(ShownAt(kPulseOnly), kBlue);
  EXPECT_PRED2(Near, ShownAt(kBoth), (Pixel{0, 128, 128}));
  EXPECT_EQ(ShownAt({280, 300}), kBlack);

  // One that comes after the kept UI stays over it, and under what is kept after it, for as long as that overlaps.
  ui::Canvas& later = ui::MakeCanvas(Scene::Root(), "Later", 1);
  later.changesOften = true;
  Box(later, "Over", {360, 640}, Color::Hex(0xffffff));
  EXPECT_EQ(ShownAt(kBoth), (Pixel{255, 255, 255}));
  EXPECT_EQ(ShownAt(kPulseOnly), kBlue);
  EXPECT_EQ(ShownAt(kFarCorner), kRed);
  ui::Image& veil = Box(ui::MakeCanvas(Scene::Root(), "Top", 2), "Veil", {440, 640}, Color::Hex(0x000000, 0.5f));
  EXPECT_PRED2(Near, ShownAt({400, 640}), (Pixel{128, 128, 128}));
  EXPECT_EQ(ShownAt(kBoth), (Pixel{255, 255, 255}));
  veil.Place(ui::At(ui::kBottomLeft, {440, 300}, {160, 160}));
  EXPECT_EQ(ShownAt({400, 640}), (Pixel{255, 255, 255}));
  EXPECT_PRED2(Near, ShownAt({440, 300}), (Pixel{0, 0, 128}));
}

// Where the kept UI is opaque, nothing under it is drawn or shown, and the 3D picture may leave out what a band of it
// from side to side covers. Everywhere else the screen must be what it is without that UI, to the last pixel next to
// it, and a clear quad kept over the opaque UI must still be blended onto it.
TEST_F(RenderingUi, OpaqueUiAloneStandsWhereItIsAndTheRestIsAsWithoutIt) {
  Service<Display>().SetRenderResolution(63, 112);
  Show(Square(), {0, 0, 0}, Flag()).Object().SetLocalScale({40, 40, 1});
  ui::Canvas& often = ui::MakeCanvas(Scene::Root(), "Often", -1);
  often.changesOften = true;
  Box(often, "Under", {200, 400}, Color::Hex(0xff00ff));
  Box(often, "Beside", {360, 1200}, Color::Hex(0xff00ff));
  // In pixels: a band of 90x50 at the bottom; a box from x 32.75 to 63.25, which leaves the cell between them partly
  // uncovered, as no pixel is drawn but those whose centres it holds; at the top, a band of 90x30 made of two; and
  // one cut to 20x40 from (70, 50) by the box it lies in.
  struct Opaque {
    Vec2 center, size;
    PixelRect pixels;
  };
  const Opaque opaque[] = {{{360, 200}, {720, 400}, {0, 0, 90, 50}},
                           {{384, 904}, {244, 400}, {33, 88, 30, 50}},
                           {{360, 1240}, {720, 80}, {0, 150, 90, 10}},
                           {{360, 1120}, {720, 160}, {0, 130, 90, 20}},
                           {{640, 560}, {320, 640}, {70, 50, 20, 40}}};
  ui::Widget& window = ui::Make(canvas, "Window", ui::At(ui::kBottomLeft, {640, 560}, {160, 320}));
  window.clips = true;
  std::vector<ui::Image*> boxes;
  for (const Opaque& box : opaque) {
    const bool inWindow = &box == &opaque[4];
    ui::Image& image = ui::Make<ui::Image>(
        inWindow ? ui::Parent(window) : ui::Parent(canvas), "Opaque",
        inWindow ? ui::At(ui::kCenter, {0, 0}, box.size) : ui::At(ui::kBottomLeft, box.center, box.size));
    image.cornerRadius = 0;
    image.color = Color::Hex(0x00ffff);
    boxes.push_back(&image);
  }
  ui::Image& glass = Box("Glass", {80, 80}, Color::Hex(0xffffff, 0.5f));

  const auto shot = [&](bool shown) {
    for (ui::Image* box : boxes) box->Object().SetShown(shown);
    glass.Object().SetShown(shown);
    runtime.Frames();
    return renderer.Screenshot();
  };
  const Texture without = shot(false), with = shot(true);
  int wrong = 0;
  for (int y = 0; y < with.Height(); ++y) {
    for (int x = 0; x < with.Width(); ++x) {
      const Pixel seen = with.At(x, with.Height() - 1 - y);
      const bool covered = std::ranges::any_of(opaque, [&](const Opaque& box) {
        const PixelRect& rect = box.pixels;
        return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
      });
      if (x < 20 && y < 20) {
        wrong += !Near(seen, {128, 255, 255});
      } else if (covered) {
        wrong += seen != Pixel{0, 255, 255};
      } else {
        wrong += seen != without.At(x, with.Height() - 1 - y);
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

// The window's frame smooths the picture where it can afford to, and smoothing reads rows beyond those it shows: next
// to bands of opaque UI, whose rows the picture leaves out, what shows must be as it is without them, at any 3D scale.
TEST_F(RenderingUi, NextToOpaqueBandsTheWindowShowsThePictureAsWithoutThem) {
  ShowTiltedChecker();
  // The bands' heights in points; some end halfway through a pixel.
  struct Case {
    glm::ivec2 render;
    float bottom, top;
  };
  for (const Case& scale : {Case{{63, 112}, 400, 80}, Case{{54, 96}, 392, 88}, Case{{90, 160}, 404, 76},
                            Case{{45, 80}, 396, 84}, Case{{72, 128}, 408, 72}, Case{{81, 144}, 388, 92}}) {
    Service<Display>().SetRenderResolution(scale.render.x, scale.render.y);
    ui::Image& low =
        ui::Make<ui::Image>(canvas, "Low", ui::At(ui::kBottomLeft, {360, scale.bottom / 2}, {720, scale.bottom}));
    ui::Image& high =
        ui::Make<ui::Image>(canvas, "High", ui::At(ui::kBottomLeft, {360, 1280 - scale.top / 2}, {720, scale.top}));
    for (ui::Image* band : {&low, &high}) {
      band->cornerRadius = 0;
      band->color = Color::Hex(0x00ffff);
    }
    const auto shot = [&](bool banded) {
      low.Object().SetShown(banded);
      high.Object().SetShown(banded);
      runtime.Frames();
      RenderTarget window({90, 160}, false);
      renderer.DrawFrame({90, 160}, {0, 0, 90, 160}, window.Framebuffer());
      return window.Read();
    };
    const Texture without = shot(false), with = shot(true);
    // Rows from the top that no band reaches into.
    const int first = static_cast<int>(std::ceil(scale.top / 8)),
              end = 160 - static_cast<int>(std::ceil(scale.bottom / 8));
    int wrong = 0;
    for (int y = first; y < end; ++y) {
      for (int x = 0; x < 90; ++x) wrong += with.At(x, y) != without.At(x, y);
    }
    EXPECT_EQ(wrong, 0) << "at a 3D scale of " << scale.render.x << " by " << scale.render.y;
    low.Object().Destroy();
    high.Object().Destroy();
  }
}

// At the lowest quality the window shows the picture plainly, and the programs that smooth it give their memory back
// until a higher quality asks for them again.
TEST_F(RenderingUi, AtTheLowestQualityTheWindowHoldsNoSmoothingAndSmoothsAsBeforeWhenItRises) {
  ShowTiltedChecker();
  Service<Display>().SetRenderResolution(63, 112);
  // Half clear, so that the picture is also shown under the UI.
  Box("Corner", {360, 640}, Color{1, 0, 0, 0.5f});
  Display& display = Service<Display>();
  const auto frame = [&](int quality) {
    display.qualityLevel = quality;
    return WindowFrame();
  };
  const auto same = [](const Texture& a, const Texture& b) { return std::ranges::equal(a.Pixels(), b.Pixels()); };
  const auto [plain, plainHeld] = frame(Display::kLowestQuality);
  const auto [smoothed, smoothedHeld] = frame(Display::kHighestQuality);
  if (!Service<DeviceFacts>().drawsInSoftware || same(plain, smoothed))
    GTEST_SKIP() << "Here the window does not smooth the picture with a filter of its own.";
  EXPECT_GT(smoothedHeld, plainHeld);
  const auto [plainAgain, heldAgain] = frame(Display::kLowestQuality);
  EXPECT_EQ(heldAgain, plainHeld);
  EXPECT_TRUE(same(plainAgain, plain));
  EXPECT_TRUE(same(frame(Display::kHighestQuality).first, smoothed));
}

// Without a camera, as while the game loads, the screen shows its backdrop under the UI; once a picture shows, what
// drew the backdrop gives its memory back, and it is made again if needed.
TEST_F(RenderingUi, OnceAPictureShowsTheScreenHoldsNothingForItsBackdrop) {
  Box("Glass", {360, 640}, Color{1, 0, 0, 0.5f});
  const auto frame = [&](bool pictured) {
    camera.Object().SetShown(pictured);
    return WindowFrame();
  };
  const auto [pictured, held] = frame(true);
  const auto [bare, heldBare] = frame(false);
  EXPECT_EQ(bare.At(5, 5), (Pixel{0x1b, 0x23, 0x47}));
  EXPECT_NE(pictured.At(5, 5), bare.At(5, 5));
  EXPECT_GT(heldBare, held);
  EXPECT_EQ(frame(true).second, held);
  EXPECT_TRUE(std::ranges::equal(frame(false).first.Pixels(), bare.Pixels()));
}

// A page that hides the whole picture, such as the shop, is opened and closed often: neither may make or free a
// program of the screen's each time, which a software driver would compile again.
TEST_F(RenderingUi, APageOverTheWholeScreenMakesNoScreenProgramEachTimeItOpensOrCloses) {
  ShowTiltedChecker();
  Box("Glass", {360, 640}, Color{1, 0, 0, 0.5f});
  ui::Image& page = ui::Make<ui::Image>(ui::MakeCanvas(Scene::Root(), "Page", 1), "Backdrop",
                                        ui::At(ui::kBottomLeft, {360, 640}, {720, 1280}));
  page.cornerRadius = 0;
  page.color = Color::Hex(0x2a7fff);
  const auto frame = [&](bool open) {
    page.Object().SetShown(open);
    return WindowFrame();
  };
  const Texture playing = frame(false).first;
  const auto [shop, heldOpen] = frame(true);
  EXPECT_EQ(shop.At(45, 80), (Pixel{0x2a, 0x7f, 0xff}));
  for (int time = 0; time < 2; ++time) {
    const auto [closed, heldClosed] = frame(false);
    EXPECT_EQ(heldClosed, heldOpen) << "closing it, time " << time;
    EXPECT_TRUE(std::ranges::equal(closed.Pixels(), playing.Pixels())) << "closing it, time " << time;
    EXPECT_EQ(frame(true).second, heldOpen) << "opening it again, time " << time;
  }
}

// A soft canvas that changes often goes into the 3D picture, at its resolution, before the rest of the UI: it must look
// as when drawn straight onto the screen, to rounding, over the see-through 3D and under what comes after it, cut to
// what clips it, in a screenshot and in the window. Where a canvas before it overlaps it, or there is no picture, it is
// drawn straight, in its order.
TEST_F(RenderingUi, ASoftCanvasDrawnIntoThePictureLooksAsDrawnOverIt) {
  Service<Display>().SetRenderResolution(63, 112);
  Show(Square(), {0, 0, 0}, Flag()).Object().SetLocalScale({40, 40, 1});
  MeshView& mist = Show(Square(), {0, 0, 1});
  mist.Object().SetLocalScale({40, 40, 1});
  mist.material.blend = Material::Blend::Alpha;
  mist.material.tint = Color::Hex(0x0000ff, 0.6f);
  // Smooth, and clear along its top and bottom, as the picture stands square in the middle of the screen.
  auto ramp = std::make_shared<Texture>(8, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const int alpha = y == 0 || y == 7 ? 0 : std::abs(2 * x - 7) * 30;
      ramp->At(x, y) = Pixel{static_cast<std::uint8_t>(255 - 20 * x), 230, static_cast<std::uint8_t>(30 * y),
                             static_cast<std::uint8_t>(alpha)};
    }
  }
  ui::Canvas& first = ui::MakeCanvas(Scene::Root(), "First", -2);
  first.changesOften = true;
  ui::Image& before = Box(first, "Before", {120, 1000}, Color::Hex(0xff00ff));
  before.Object().SetShown(false);
  ui::Canvas& soft = ui::MakeCanvas(Scene::Root(), "Soft", -1);
  soft.changesOften = true;
  // As large as the screen, and cut off at the right, the top and the bottom.
  ui::Widget& window = ui::Make(soft, "Window", ui::At(ui::kBottomLeft, {300, 700}, {600, 1000}));
  window.clips = true;
  ui::Image& glow = ui::Make<ui::Image>(window, "Glow", ui::At(ui::kBottomLeft, {360, 440}, {720, 1280}));
  glow.texture = ramp;
  glow.color = Color::Hex(0xffffff, 0.9f);
  Box("Kept", {360, 640}, Color::Hex(0x00ff00));

  const auto draw = [&](bool inWindow, bool isSoft) {
    soft.soft = isSoft;
    runtime.Frames();
    if (!inWindow) return renderer.Screenshot();
    return WindowFrame().first;
  };
  const auto compare = [&](const char* what) {
    for (const bool inWindow : {false, true}) {
      const Texture straight = draw(inWindow, false), inPicture = draw(inWindow, true);
      glow.Object().SetShown(false);
      const Texture bare = draw(inWindow, true);
      glow.Object().SetShown(true);
      // Blending before the picture is scaled up rounds a little otherwise than blending after.
      const auto far = [](Pixel a, Pixel b, int by) {
        return std::abs(a.r - b.r) > by || std::abs(a.g - b.g) > by || std::abs(a.b - b.b) > by;
      };
      // The picture's coarser pixels put the clip's sides a pixel or so otherwise: at x 75, and rows 10 and 135.
      const auto byTheClip = [](int x, int y) {
        return std::abs(x - 75) <= 2 || std::abs(y - 10) <= 2 || std::abs(y - 135) <= 2;
      };
      int wrong = 0, shown = 0;
      for (int y = 0; y < 160; ++y) {
        for (int x = 0; x < 90; ++x) {
          wrong += !byTheClip(x, y) && far(inPicture.At(x, y), straight.At(x, y), 5);
          shown += far(inPicture.At(x, y), bare.At(x, y), 8);
        }
      }
      EXPECT_EQ(wrong, 0) << what << (inWindow ? ", in the window" : ", in a screenshot");
      EXPECT_GT(shown, 3000) << what << (inWindow ? ", in the window" : ", in a screenshot");
    }
  };
  compare("alone");
  before.Object().SetShown(true);
  compare("after an overlapping canvas");
  before.Object().SetShown(false);
  camera.Object().SetShown(false);
  compare("without a picture");
}

TEST_F(RenderingUi, BesideBarsTheUiStaysOverItsPlaceInThePicture) {
  Box("Corner", {80, 80}, Color::Hex(0xff0000));
  runtime.Frames();
  // Bars at the sides, and below and above; a point of each bar, from the bottom left.
  struct Case {
    glm::ivec2 window;
    PixelRect screen;
    std::array<glm::ivec2, 2> inBars;
  };
  for (const Case& shape : {Case{{130, 160}, {20, 0, 90, 160}, {{{10, 80}, {125, 80}}}},
                            Case{{90, 200}, {0, 20, 90, 160}, {{{45, 5}, {45, 195}}}}}) {
    RenderTarget window(shape.window, false);
    renderer.DrawFrame(shape.window, shape.screen, window.Framebuffer());
    const Texture shot = window.Read();
    const auto at = [&](int x, int y) { return shot.At(x, shape.window.y - 1 - y); };
    const int x = shape.screen.x, y = shape.screen.y;
    EXPECT_EQ(at(x + 10, y + 10), kRed) << shape.window.x;
    EXPECT_EQ(at(x + 30, y + 10), kBlue) << shape.window.x;
    EXPECT_EQ(at(x + 10, y + 30), kBlue) << shape.window.x;
    for (const glm::ivec2& bar : shape.inBars)
      EXPECT_EQ(at(bar.x, bar.y), (Pixel{0x1b, 0x23, 0x47})) << bar.x << ", " << bar.y;
  }
}

TEST_F(RenderingUi, AStageShownInTheUiShowsEachNewPictureOfIt) {
  Camera& stageCamera = Scene::Root().AddChild("Stage camera").Add<Camera>();
  stageCamera.Object().SetLocalPosition({0, 0, 2});
  stageCamera.target = std::make_shared<Texture>(32, 32);
  MeshView& subject = Show(Square(), {0, 0, 0}, std::make_shared<Texture>(8, 8, kRed));
  stageCamera.SetSubject(subject.Object());
  ui::Image& screen = Box("Screen", {360, 640}, Color::Hex(0xffffff));
  screen.texture = stageCamera.target;
  EXPECT_EQ(ShownAt({360, 640}), kRed);
  subject.material.texture = std::make_shared<Texture>(8, 8, kGreen);
  EXPECT_EQ(ShownAt({360, 640}), kGreen);
}

TEST(Windows, ShapesBeyondWhatTheLayoutAllowsGetBars) {
  EXPECT_EQ(ScreenWithin({720, 1280}), (PixelRect{0, 0, 720, 1280}));
  EXPECT_EQ(ScreenWithin({1920, 1080}), (PixelRect{555, 0, 810, 1080}));
  EXPECT_EQ(ScreenWithin({360, 1000}), (PixelRect{0, 80, 360, 840}));
}

}  // namespace
}  // namespace brawnik
