#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/paint/decal.h"
#include "platform/scene/single_instance.h"
#include "screens/paint/skin.h"

namespace brawnik {

class ItemGroup;
class Paintable;
class PaintButtonsUI;
class PaintColor;
class SavedSkinsPage;
class Unlockable;
struct RayHit;
namespace ui {
class Button;
class ColorPicker;
class Image;
class Slider;
}  // namespace ui

// Runs paint mode, in which the player paints on the character's body in a studio, and keeps the list of skins.
// Each group of members below is implemented in the file named beside its heading.
class PaintManager : public Component {
 public:
  using Skin = brawnik::Skin;
  enum class PaintMode { Paint, Erase };

  static inline Handle<PaintManager> Instance;

  // Entering and leaving (paint_manager.cpp)
  void SwitchToPaint();
  // With unsaved strokes, the first call only shows the reminder.
  void SwitchToIdle();
  // Puts the reminder away, and goes on as if it had not been shown.
  void KeepPainting();

  Handle<Paintable> paintable;
  Handle<SceneObject> PaintScene, PaintSpawnPoint;  // the scene holds the studio and all of the mode's widgets
  Handle<SceneObject> DontForgetToSave, NothanksButton;
  bool ForgetToSave = false;  // the reminder has been shown
  Handle<ui::Slider> CameraRotateSlider, ZoomSlider;
  // How far the camera's pivot is raised at the two ends of the zoom: the face when near, the whole body when far.
  float nearPivotLift = 0, farPivotLift = 0;
  float studioFieldOfView = 0;

  // Tools and strokes (paint_manager_tools.cpp)
  void ChangePaintMode(PaintMode mode);
  void Undo();
  void Redo();
  void ClearAllPaints();
  void OpenColorPicker();
  void CloseColorPicker();
  void OnColorChange(Color color);
  void SetCategory(PaintButtonsUI& tab);

  PaintMode _PaintMode = PaintMode::Paint;
  Color PaintColor;
  Decal PaintDecal;
  Handle<ItemGroup> BrushGroup, ColorGroup;
  Handle<brawnik::PaintColor> PickerColor;
  Handle<ui::ColorPicker> ColorPicker;
  Handle<SceneObject> ColorPickerPanel;
  Handle<ui::Image> ColorIcon;
  Handle<SceneObject> ColorsCategory, BrushesCategory, ToolsCategory;
  std::vector<Handle<PaintButtonsUI>> CategoryButtons;
  Handle<SceneObject> PaintButtonIndicator, EraserButtonIndicator;
  Handle<ui::Button> UndoButton, RedoButton;

  // Skins (paint_manager_skins.cpp)
  // Asks for a rewarded ad, and after it keeps and wears the painting.
  void SavePaint();
  void SaveSkins() const;

  std::vector<std::shared_ptr<Skin>> SavedSkins;  // the built-in ones, then the player's; the first is the fallback
  Handle<SceneObject> SkinSavedMessage, SkinNotSavedMessage;
  Handle<brawnik::SavedSkinsPage> SavedSkinsPage;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  Routine Paint();
  void RemindToSave();
  void ShowNoThanks() { NothanksButton->Show(); }
  void Leave();
  void ShowStudio(bool shown) const;
  void PlaceCamera() const;

  void ConnectItems();
  void BrushSellectAction(Unlockable& item);
  void ColorSellectAction(Unlockable& item);
  void RefreshTools();
  void FollowPointer();
  void ContinueStroke(const RayHit& hit);
  void EndStroke();
  void Stamp(const RayHit& hit) const;
  std::optional<RayHit> BodyAt(Vec2 screenPoint) const;

  void LoadSkins();
  void KeepPaintingAsSkin();

  Vec3 cameraCenter;
  Vec3 savedDamping_;
  float savedFieldOfView_ = 0;
  std::optional<Vec3> lastHitPoint;  // the stroke's last point, while the pointer stays on the body
  bool painting = false;             // a stroke is in progress
  bool pressBeganOnUi_ = false;
  Running entering_, comingNoThanks_;
};

}  // namespace brawnik
