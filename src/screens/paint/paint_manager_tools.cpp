/*
 * Turns the held pointer into stamps on the body, and handles the tools that shape them.
 * FollowPointer looks for the body under the pointer, and ContinueStroke fills the gap since the
 * last point with stamps of the shared PaintDecal. EndStroke then closes all of it as one step to
 * undo. Brush and colour reach PaintDecal through the signals joined in ConnectItems, and the
 * colour also from the picker.
 */
#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "platform/device/touch_input.h"
#include "platform/paint/paintable.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/camera.h"
#include "platform/scene/solid_mesh.h"
#include "platform/ui/button.h"
#include "platform/ui/color_picker.h"
#include "screens/paint/paint_buttons_ui.h"
#include "screens/paint/paint_items.h"
#include "screens/paint/paint_manager.h"

namespace brawnik {
namespace {

// Caps the spacing of stamps for large brushes, in world units; smaller brushes are spaced by
// their own radius.
constexpr float kLongestStep = 0.1f;

// Looks into the surface, as upright as it can.
Quat Facing(Vec3 normal) {
  // Looking along the up direction leaves the rotation undefined, so another one is used when the
  // normal is within about 8 degrees of vertical. The normal must have unit length.
  return glm::quatLookAt(-normal, std::abs(normal.y) < 0.99f ? Vec3{0, 1, 0} : Vec3{0, 0, -1});
}

}  // namespace

void PaintManager::ConnectItems() {
  BrushGroup = GameManager::instance->GetItemGroup("Brush");
  ColorGroup = GameManager::instance->GetItemGroup("Color");
  BrushGroup->SellectItemAction.Connect(*this, [this](Unlockable& item) { BrushSellectAction(item); });
  ColorGroup->SellectItemAction.Connect(*this, [this](Unlockable& item) { ColorSellectAction(item); });
  // Null if the group has no such item or it is of another type, which is why the picker's methods
  // test it.
  PickerColor = dynamic_cast<brawnik::PaintColor*>(ColorGroup->Find(brawnik::PaintColor::kPickerId));
}

void PaintManager::BrushSellectAction(Unlockable& item) {
  // A cast to a reference throws std::bad_cast if the group holds anything but brushes.
  const auto& brush = dynamic_cast<const PaintBrush&>(item);
  PaintDecal.shape = brush.BrushTexture;
  PaintDecal.radius = brush.BrushSize;
}

void PaintManager::ColorSellectAction(Unlockable& item) {
  PaintDecal.color = PaintColor = dynamic_cast<const brawnik::PaintColor&>(item).color;
}

void PaintManager::OnColorChange(Color color) {
  // Stored in the item as well, so that selecting it later brings the picked colour back through
  // ColorSellectAction.
  if (PickerColor) PickerColor->color = color;
  PaintDecal.color = PaintColor = color;
}

void PaintManager::OpenColorPicker() {
  if (PickerColor) ColorPicker->SetValue(PickerColor->color);
  ColorPickerPanel->Show();
}

void PaintManager::CloseColorPicker() {
  OnColorChange(ColorPicker->Value());
  ColorPickerPanel->Hide();
}

void PaintManager::ChangePaintMode(PaintMode mode) {
  _PaintMode = mode;
  PaintButtonIndicator->SetShown(mode == PaintMode::Paint);
  EraserButtonIndicator->SetShown(mode == PaintMode::Erase);
}

void PaintManager::Undo() { paintable->Undo(); }

void PaintManager::Redo() { paintable->Redo(); }

void PaintManager::ClearAllPaints() {
  paintable->Clear();
  // Closes the step here, so that clearing is undone on its own and not together with the next
  // stroke.
  paintable->EndUndoStep();
}

void PaintManager::SetCategory(PaintButtonsUI& tab) {
  const std::pair<std::string_view, SceneObject&> categories[] = {
      {"Colors", *ColorsCategory}, {"Brush", *BrushesCategory}, {"Tools", *ToolsCategory}};
  // A tab whose category matches none of the three leaves the current content in place, though it
  // is still marked as chosen below.
  if (std::ranges::any_of(categories, [&](const auto& category) { return category.first == tab.Category; })) {
    for (const auto& [name, content] : categories) content.SetShown(name == tab.Category);
  }
  for (const Handle<PaintButtonsUI>& other : CategoryButtons) other->ShowChosen(other.Get() == &tab);
}

void PaintManager::RefreshTools() {
  UndoButton->interactable = paintable->CanUndo();
  RedoButton->interactable = paintable->CanRedo();
  ColorIcon->color = PaintColor;
}

void PaintManager::FollowPointer() {
  const TouchInput& input = Service<TouchInput>();
  if (!input.PointerHeld()) return EndStroke();
  const bool overUi = CharacterController::IsPointerOverGameObject();
  // A finger that slips off a slider must not paint.
  if (input.PointerPressed()) pressBeganOnUi_ = overUi;
  // The pointer must be off the UI now and have been off it when pressed. A stroke that crosses a
  // widget pauses there and resumes beyond it.
  const std::optional<RayHit> hit = overUi || pressBeganOnUi_ ? std::nullopt : BodyAt(input.PointerPosition());
  if (hit) return ContinueStroke(*hit);
  // The line breaks where the pointer leaves the body, so that coming back elsewhere does not draw across what lies
  // between. The stroke goes on, as one step to undo.
  lastHitPoint.reset();
}

void PaintManager::ContinueStroke(const RayHit& hit) {
  // Read anew at each point, so the stamp fits the brush selected now.
  BrushSellectAction(*BrushGroup->SellectedItem);
  // The eraser is the same stamp with another blend, so it keeps the brush's shape and size.
  PaintDecal.blend = _PaintMode == PaintMode::Erase ? Decal::Blend::RestoreUnpainted : Decal::Blend::Alpha;
  PaintDecal.color = PaintColor;
  // The new point is stamped first, so a mere tap, which has no line to fill, leaves a mark too.
  Stamp(hit);

  // The straight line from the last point may run through the body or the air, so each step is found on the skin anew.
  const Vec3 from = lastHitPoint.value_or(hit.point);
  const float step = std::min(PaintDecal.radius, kLongestStep), distance = glm::distance(from, hit.point);
  // With a radius of 0.04 and a distance of 0.1, stamps fall at 0, 0.04 and 0.08; the end has its
  // stamp already. A move no longer than one step needs none in between.
  for (float walked = 0; distance > step && walked < distance; walked += step) {
    const Vec2 screenPoint = Camera::Main()->WorldToScreen(Mix(from, hit.point, walked / distance));
    // Steps that land beside the body are skipped, and the line goes on after them.
    if (const std::optional<RayHit> between = BodyAt(screenPoint)) Stamp(*between);
  }
  lastHitPoint = hit.point;
  painting = true;
  Log::Info("Painting");
}

void PaintManager::EndStroke() {
  lastHitPoint.reset();
  // FollowPointer calls this in every frame without a held pointer, so the flag makes sure that a
  // stroke ends just one step and idle frames end none.
  if (std::exchange(painting, false)) paintable->EndUndoStep();
}

void PaintManager::Stamp(const RayHit& hit) const { paintable->Stamp(PaintDecal, hit.point, Facing(hit.normal)); }

std::optional<RayHit> PaintManager::BodyAt(Vec2 screenPoint) const {
  const std::optional<RayHit> hit = CastRay(Camera::Main()->ScreenRay(screenPoint));
  // A ray that hits some other object counts as a miss, so what stands in front of the body
  // shields it.
  return hit && &hit->collider->Object() == &paintable->Object() ? hit : std::nullopt;
}

}  // namespace brawnik
