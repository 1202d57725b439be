/*
 * Puts the logo sprite on its world canvas when the component is shown, or hides the canvas if the
 * sprite library lacks that sprite.
 */
#include "services/game/tolvane_studio_logo_helper.h"

#include "platform/runtime/runtime.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_library.h"
#include "platform/ui/world_canvas.h"

namespace brawnik {

void TolvaneStudioLogoHelper::OnShown() {
  if (!Service<ui::SpriteLibrary>().Has(sprite)) return canvas->Hide();
  logoImage->sprite = sprite;
  canvas->Show();
  canvas->Object().SetLocalScale(0.1f);
  canvas->Object().SetPosition(Vec3{0});
  canvas->SetSize({1, 1});
}

}  // namespace brawnik
