/*
 * Takes the UI through a frame: the pointer is routed in the input phase, canvases are laid out in
 * the layout phase, and Paint draws them when called. Painting and hit testing both start from
 * BackToFront, which lists the canvases that are on, with their matrices. Painting walks that list
 * forwards and hit testing backwards, so what is drawn last is hit first. Canvases are held by
 * handle, and dead handles are dropped at layout.
 */
#include "platform/ui/canvases.h"

#include <algorithm>

#include "platform/device/display.h"
#include "platform/device/touch_input.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/painter.h"

namespace brawnik::ui {
namespace {

// How far outside its box a widget may draw: shadows, glows and badges.
constexpr float kOverhang = 48;

bool IsClippedAway(const Widget& widget, const Painter::Pen& pen) {
  if (!pen.clip) return false;
  // Grown in the widget's own units before it is mapped, so the overhang scales with the widget.
  const Rect reach{widget.Bounds().min - kOverhang, widget.Bounds().max + kOverhang};
  return pen.clip->ClippedTo(pen.ScreenBounds(reach)).Empty();
}

// As PaintTree would go, in screen points.
void AddSprites(const SceneObject& object, std::optional<Rect> clip, Widget::Sprites& sprites) {
  if (const Widget* const widget = object.Get<Widget>()) {
    const Rect box = widget->ScreenRect();
    if (clip && clip->ClippedTo({box.min - kOverhang, box.max + kOverhang}).Empty()) return;
    if (widget->opacity <= 0) return;
    if (widget->IsEnabled()) widget->AddSprites(sprites);
    if (widget->clips) clip = box.ClippedTo(clip.value_or(box));
  }
  for (const auto& child : object.Children()) {
    if (child->IsShown() && !child->IsDoomed()) AddSprites(*child, clip, sprites);
  }
}

void PaintTree(const SceneObject& object, Widget* widget, Painter& painter) {
  Painter::Pen& pen = painter.pen;
  if (widget) {
    pen.opacity *= widget->opacity;
    // Opacity multiplies down the tree: 0.5 inside 0.5 draws at 0.25. A zero determinant means the
    // widget is flattened to a line or a point. Each of these cases skips the children too.
    if (pen.opacity <= 0 || glm::determinant(pen.toScreen) == 0 || IsClippedAway(*widget, pen)) return;
    if (widget->IsEnabled()) widget->Draw(painter);
    if (widget->clips) {
      const Rect box = pen.ScreenBounds(widget->Bounds());
      // Narrowed only after Draw, so it binds the children and not the widget itself. Nested clips
      // intersect.
      pen.clip = box.ClippedTo(pen.clip.value_or(box));
    }
  }
  // Copied after Draw, so that what Draw does to the pen, such as a held button's shrinking,
  // reaches the children. Each child starts from this copy, or one sibling's matrix and clip would
  // leak into the next.
  const Painter::Pen inherited = pen;
  for (const auto& child : object.Children()) {
    Widget* const childWidget = child->Get<Widget>();
    if (!BelongsToParent(*child, childWidget)) continue;
    pen = inherited;
    pen.toScreen *= ToParent(*child);
    PaintTree(*child, childWidget, painter);
  }
}

}  // namespace

Canvases::Canvases() {
  // Made first, the input is up to date by the time the pointer is routed.
  TouchInput& input = Service<TouchInput>();
  Runtime::Current().At(Phase::Input).Connect(*this, [this, &input] { router_.Route(input, *this); });
  Runtime::Current().At(Phase::Layout).Connect(*this, [this] { LayOut(); });
}

void Canvases::Add(Canvas& canvas) { canvases_.emplace_back(canvas); }

void Canvases::LayOut() {
  std::erase_if(canvases_, [](const Handle<Canvas>& canvas) { return !canvas; });
  for (const Handle<Canvas>& canvas : canvases_) {
    // Tests visibility rather than IsOn, so a disabled canvas is still laid out.
    if (canvas->Object().IsVisible()) canvas->Update();
  }
}

void Canvases::PrepareAhead(const Widget& widget) { AddSprites(widget.Object(), std::nullopt, ahead_); }

void Canvases::Paint(Painter& painter) {
  painter.pen = {.restScale = Service<Display>().DesignScale()};
  // The exchange empties the queue, so each request is handed to the painter once.
  for (const auto& [sprite, units] : std::exchange(ahead_, {})) painter.PrepareSprite(sprite, units);
  painter.BeginFrame(Service<Display>().Size());
  for (const auto& [canvas, toScreen] : BackToFront()) {
    painter.pen = {.toScreen = toScreen, .restScale = Service<Display>().DesignScale()};
    painter.BeginCanvas(canvas->changesOften, canvas->soft);
    PaintTree(canvas->Object(), canvas, painter);
  }
  painter.EndFrame();
}

Widget* Canvases::WidgetAt(Vec2 point) const { return WidgetAt(point, BackToFront(), Scene::Look()); }

Widget* Canvases::WidgetAt(Vec2 point, const std::vector<Layer>& layers, std::uint64_t look) {
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    const Canvas& canvas = *layer->canvas;
    if (Widget* const hit = HitTest::TopmostAt(canvas.Object(), layer->canvas, layer->toScreen, point, look)) {
      return hit;
    }
  }
  return nullptr;
}

Widget* Canvases::WidgetAtPointer(Vec2 point) {
  std::vector<Layer> layers = BackToFront();
  // A miss is kept as well, as a null widget. Comparing the layers catches canvases that were
  // added, removed, reordered or moved; ChangedSince covers what happens inside them.
  if (pointerHit_ && pointerHit_->point == point && pointerHit_->layers == layers &&
      std::ranges::none_of(
          layers, [this](const Layer& layer) { return layer.canvas->Object().ChangedSince(pointerHit_->look); })) {
    return pointerHit_->widget.Get();
  }
  const std::uint64_t look = Scene::Look();
  Widget* const hit = WidgetAt(point, layers, look);
  // The layers are moved away here, so the hit test has to come first.
  pointerHit_ = {point, look, std::move(layers), hit};
  return hit;
}

bool Canvases::IsPointerOverUi() const { return router_.IsOverUi(); }

std::vector<Canvases::Layer> Canvases::BackToFront() const {
  std::vector<Layer> layers;
  for (const Handle<Canvas>& canvas : canvases_) {
    if (!canvas || !canvas->IsOn()) continue;
    if (const auto toScreen = canvas->ToScreen()) layers.push_back({canvas.Get(), *toScreen});
  }
  // The last element of the matrix is the distance from the camera.
  std::ranges::stable_sort(layers, {}, [](const Layer& layer) {
    // At equal sort order the farther canvas comes first: distances 10 and 4 give -10 and -4, so
    // the nearer is drawn on top. Full ties keep the order in which the canvases were added.
    return std::pair{layer.canvas->sortOrder, -layer.toScreen[2].z};
  });
  return layers;
}

}  // namespace brawnik::ui
