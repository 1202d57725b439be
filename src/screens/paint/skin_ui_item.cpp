/*
 * Shows one skin as a card and lets the player wear or remove it. SetSkin renders the skin on the
 * thumbnail model, and OnFrame then compares it with the worn skin and the saved list. The card
 * shares ownership of its skin, so it can still be drawn after the skin has left the list.
 */
#include "screens/paint/skin_ui_item.h"

#include <algorithm>

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "platform/paint/paintable.h"
#include "platform/render/model_preview.h"
#include "platform/ui/button.h"
#include "screens/paint/paint_manager.h"
#include "screens/paint/thumbnail_chracter.h"
#include "services/sdk/tolvane.h"

namespace brawnik {

void SkinUIItem::SetSkin(std::shared_ptr<Skin> skin) {
  connectedSkin = std::move(skin);
  const ThumbnailChracter& model = *GameManager::Player().Object().GetBelow<ThumbnailChracter>();
  TextureRef& dress = model.meshRenderer->material.texture;
  // The cards share one thumbnail model, so its texture is swapped for the render and put back
  // afterwards.
  const TextureRef worn = std::exchange(dress, connectedSkin->SkinTexture);
  const PreviewOptions options{.width = 240, .height = 320, .direction = {0.55f, -0.1f, -1}, .padding = 0.01f};
  Picture->texture = std::make_shared<Texture>(RenderPreview(model.Object(), options));
  dress = worn;
}

void SkinUIItem::OnFrame() {
  if (!connectedSkin) return;
  const bool worn = GameManager::Player().SellectedSkin == connectedSkin;
  SellectedIcon->SetShown(worn);
  BackgroundImage->color = worn ? SellectedColor : UnSellectedColor;
  BackgroundImage->shadow.color = BackgroundImage->color.Shaded(0.75f).WithAlpha(1);

  const auto& skins = PaintManager::Instance->SavedSkins;
  // This compares pointers, not Guids: another Skin object with the same Guid would not count as
  // listed.
  const bool listed = std::ranges::count(skins, connectedSkin) > 0;
  BackgroundImage->interactable = listed;
  BackgroundImage->opacity = listed ? 1 : 0.35f;
  // Testing listed first also proves that the list is not empty, which front() requires.
  RemoveButton->SetShown(listed && connectedSkin != skins.front());
}

void SkinUIItem::SellectSkin() {
  Tolvane::Event("SkinChange", GameManager::Level());
  GameManager::Player().ApplySkin(connectedSkin->Guid, true);
  Paintable& paintable = *PaintManager::Instance->paintable;
  paintable.ClearTo(*connectedSkin->SkinTexture);
  // The undo steps were recorded on the picture that has just been replaced.
  paintable.ForgetUndoSteps();
}

void SkinUIItem::RemoveSkin() {
  PaintManager& manager = *PaintManager::Instance;
  if (connectedSkin == manager.SavedSkins.front()) return;
  std::erase(manager.SavedSkins, connectedSkin);
  manager.SaveSkins();
}

}  // namespace brawnik
