/*
 * Builds the gift screen, with a gift box that shakes open and the item that grows out of it. Box
 * and item are 3D models on stages of their own, each filmed by a camera into a texture that an
 * image on the screen shows. One Timeline, the screen's Director, drives both stages and the line
 * about the outgrown giant, so it has to exist before BuildBox, BuildItemStage and BuildPassedLine
 * add their steps to it.
 */
#include "scenes/rivals/gift_screen.h"

#include "platform/animation/timeline.h"
#include "platform/model/model_library.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/mesh_view.h"
#include "platform/ui/canvas.h"
#include "rivals/gifts/gift_screen.h"
#include "rivals/offers/rewarded_button.h"
#include "scenes/hud/hud.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/widgets_panels.h"
#include "scenes/services/ads.h"
#include "screens/hub/ui_manager.h"
#include "screens/services/render_texture_controller.h"

namespace brawnik {
namespace {

using namespace palette;
using namespace ui;

// Seconds on the Director's timeline. The box shakes until kOpensAt, the item grows until
// kSwayStart and then sways for an hour, which stands for as long as the screen is open.
constexpr float kOpensAt = 0.7f;
constexpr float kSwayStart = 1.3f, kSwaySeconds = 3600;

// A camera that draws `subject` alone, from `eye`, into the image.
Camera& Film(SceneObject& subject, Vec3 eye, Vec3 focus, Image& image) {
  // The camera is a sibling of the subject, so the subject can turn and scale without moving it.
  // Eye and focus are both in the space of their common parent; LookAt needs the focus in world
  // space.
  SceneObject& object = subject.Parent()->AddChild("Camera");
  object.SetLocalPosition(eye);
  object.LookAt(subject.Parent()->ToWorld(focus));
  Camera& camera = object.Add<Camera>();
  camera.fieldOfView = 30;
  camera.focusDistance = glm::distance(eye, focus);
  // Camera and image share one texture: what the camera draws is what the image shows.
  image.texture = camera.target = std::make_shared<Texture>(Texture::OnGpuOnly(512, 512));
  camera.SetSubject(subject);
  return camera;
}

SceneObject& AddModel(SceneObject& parent, const std::string& model) {
  SceneObject& object = parent.AddChild(model);
  object.Add<MeshView>(Service<ModelLibrary>().Get(model), Material{.gloss = 0.3f});
  return object;
}

// The box shakes, throws off its lid in a burst of confetti, and sinks out of the item's way.
void BuildBox(SceneObject& root, GiftScreen& screen, Image& picture) {
  SceneObject& stage = root.AddChild("Gift box stage");
  stage.Hide();
  SceneObject& subject = stage.AddChild("Subject");
  SceneObject& box = AddModel(subject, "rivals/gift_box");
  // The lid is a child of the box and shakes and sinks with it. The burst hangs on the subject
  // instead: it is filmed too, but stays still.
  SceneObject& lid = AddModel(box, "rivals/gift_lid");
  SceneObject& burst = subject.AddChild("Burst");
  burst.SetLocalScale(0.3f);
  stage.Add<GiftBoxObject>().m_CameraObject = Film(subject, {0, 6, 11}, {0, 2.3f, 0}, picture).Object();
  screen.m_GiftBoxObject = stage;

  screen.Director
      ->Span(0, kOpensAt, Ease::Linear,
             [&box](float time) {
               // Time runs from 0 to 1 over the span. The second sine is 0 at both ends, so the
               // shaking swells and dies away without a jump: at 0.44 the roll is about 9 * -1 *
               // 0.98, or -8.8 degrees.
               box.SetLocalAngles({0, 28, 9 * std::sin(time * 25) * std::sin(time * 3.1416f)});
               // The height from which the next span sinks the box.
               box.SetLocalPosition({0, 1, 0});
             })
      .Span(kOpensAt, kOpensAt + 0.5f, Ease::OutQuad,
            [&box, &lid](float open) {
              box.SetLocalPosition({0, Mix(1.f, -0.2f, open), 0});
              lid.SetLocalPosition(Mix(Vec3{0, 1.5f, 0}, Vec3{1.6f, 3.6f, 0}, open));
              lid.SetLocalAngles({0, 0, -70 * open});
              // Shrinks slowly at first: the lid still has 0.75 of its size when open is 0.5, and
              // is gone at 1.
              lid.SetLocalScale(1 - open * open);
            })
      .At(kOpensAt, [&burst, confetti = effects::Confetti()] { confetti.Make(burst); });
}

// Models come at a scale of 30, facing -z.
void BuildItemStage(SceneObject& root, GiftScreen& screen) {
  SceneObject& stage = root.AddChild("Preview stage");
  SceneObject& point = stage.AddChild("Object point");
  auto& controller = stage.Add<RenderTextureController>();
  controller.m_ObjectPoint = point;
  // Needs m_ItemImage to be set already.
  controller.m_RenderCameras = {Film(point, {0, 110, -235}, {0, 42, 0}, *screen.m_ItemImage)};
  controller.SetVisibleCamera(false);

  screen.Director->At(kOpensAt, [&point] { point.Show(); })
      .Span(kOpensAt, kSwayStart, Ease::OutBack, [&point](float grown) { point.SetLocalScale(grown); })
      .Span(kSwayStart, kSwayStart + kSwaySeconds, Ease::Linear, [&point](float time) {
        // Multiplying by kSwaySeconds turns the span's 0 to 1 back into seconds. The item swings
        // 30 degrees to each side, once in 2 * pi / 1.6, or about 3.9 seconds, and starts from 0,
        // where the growing left it.
        point.SetLocalAngles({0, 30 * std::sin(time * kSwaySeconds * 1.6f), 0});
      });
}

// Only there when a giant was passed.
Text& BuildPassedLine(Widget& content, GiftScreen& screen) {
  Widget& line = Make(content, "Passed", At(kCenter, {0, 375}, {560, 100}));
  kit::Label(line, "Outgrew", Band(kTop, -18, 36), "YOU OUTGREW", 30);
  Text& name = kit::Label(line, "GiantName", Band(kBottom, 28, 60), "", 52, kTeal);
  // Looks at the name as the timeline starts, so the name has to be set or cleared before the
  // Director plays.
  screen.Director->At(0, [&line, &name] { line.SetShown(!name.text.empty()); });
  return name;
}

}  // namespace

Text& BuildGiftScreen(SceneObject& root, const Hud& hud) {
  Image& backdrop = kit::Box(hud.popups, "GiftScreen", Fill(), kInk, 0);
  backdrop.solid = true;
  backdrop.Hide();
  GiftScreen& screen = backdrop.Object().Add<GiftScreen>();
  screen.BackgroundColor = Color::Hex(0x3A1F7A, 0.92f);
  // Long enough for the last span, which ends at 1.3 + 3600 seconds.
  screen.Director = backdrop.Object().Add<Timeline>(kSwayStart + kSwaySeconds);
  hud.manager.GiftScreen = screen;

  Widget& content = Make(backdrop, "Content");
  kit::Rays(content, At(kCenter, {0, 90}, {640, 640}), kGold.WithAlpha(0.45f));
  kit::Label(content, "Title", At(kCenter, {0, 490}, {640, 100}), "A GIFT!", 88, kGold);
  BuildBox(root, screen, Make<Image>(content, "Box", At(kCenter, {0, 60}, {600, 600})));
  screen.GiftName = kit::Label(content, "GiftName", At(kCenter, {0, -270}, {620, 70}), "", 56);
  // Lies outside the content, so that hiding or scaling the content leaves the item alone. It has
  // to be made before BuildItemStage, which films into it.
  screen.m_ItemImage = Make<Image>(backdrop, "Item", At(kCenter, {0, 150}, {420, 420}));
  BuildItemStage(root, screen);

  RewardedButton& accept = BuildRewardedButton(content, "TakeGift", At(kCenter, {0, -375}, {380, 104}), "GET IT");
  // This is the signal of the RewardedButton component, not the plain press of the button beneath
  // it.
  accept.OnClick.Connect(screen, [&screen] { screen.OnRewarded(); });
  screen.RewardedButton = accept;
  Button& decline = kit::Button(content, "DeclineGift", At(kCenter, {0, -490}, {280, 68}), kGrey, "close", "No thanks");
  kit::OnClick(decline, screen, &GiftScreen::Close, false);
  screen.NoThanksButton = decline.Object();
  return BuildPassedLine(content, screen);
}

}  // namespace brawnik
