/*
 * Renders the player's model with the logo on it, shows the result as a preview and passes it as a
 * PNG to the share sheet. Showing the panel starts TakePicture, which keeps ShareButton off until
 * the new texture is in the preview.
 */
#include "screens/paint/share_your_work.h"

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "platform/device/device_facts.h"
#include "platform/device/share_sheet.h"
#include "platform/render/image_file.h"
#include "platform/render/model_preview.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/mesh_view.h"
#include "platform/ui/button.h"
#include "services/sdk/tolvane.h"

namespace brawnik {
namespace {

constexpr int kPicturePixels = 720;
constexpr Color kBackground{0.8f, 0.8f, 0.8f};

SceneObject& PlayerModel() { return *GameManager::Player().Body->Object().Parent(); }

}  // namespace

Routine ShareYourWork::TakePicture() {
  ShareButton->interactable = false;
  SceneObject& logo = Logo.Make(PlayerModel());
  const PreviewOptions options{kPicturePixels, kPicturePixels, PreviewDirection, padding, kBackground};
  previewTexture = std::make_shared<Texture>(RenderPreview(PlayerModel(), options));
  // At once, so that the studio never shows it, even when the panel is closed within this frame.
  logo.Hide();
  logo.Destroy();

  co_await EndOfFrame();
  Preview->texture = previewTexture;
  ShareButton->interactable = true;
}

void ShareYourWork::OpenCloseShare() {
  // The state is read before it is toggled: a panel that is shown now is about to close, so the
  // model comes back.
  if (Object().IsShown()) PlayerModel().Show();
  Object().SetShown(!Object().IsShown());
}

void ShareYourWork::Share() {
  ShareSheet::Content content{.title = "Brawnik", .imageName = "Image.png", .imageBytes = EncodePng(*previewTexture)};
  if (DeviceFacts::IsAndroid()) {
    content.text = "Look at my character!";
    content.link = Service<AppSettings>().storeLink;
  }
  // The sheet answers later, when the panel may be gone, so the handle is tested before use.
  // OpenCloseShare is a toggle, so without the IsShown test it would reopen a panel that the
  // player has closed meanwhile.
  Service<ShareSheet>().Open(std::move(content), [self = Handle<ShareYourWork>{this}](ShareSheet::Outcome outcome) {
    if (outcome != ShareSheet::Outcome::Shared || !self) return;
    Tolvane::Event("PaintWorkShared", GameManager::Level());
    if (self->Object().IsShown()) self->OpenCloseShare();
  });
}

}  // namespace brawnik
