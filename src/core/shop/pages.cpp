/*
 * Toggles full-screen pages, using UIManager's OpenedPages to hide the one before.
 */
#include "core/shop/pages.h"

#include "core/game/game_manager.h"
#include "screens/hub/ui_manager.h"
#include "services/sdk/tolvane.h"

namespace brawnik {

bool OpenOrClosePage(SceneObject& page, std::string_view openedEvent) {
  if (page.IsShown()) {
    page.Hide();
    return false;
  }
  Tolvane::Event(openedEvent, GameManager::Level());
  std::vector<Handle<SceneObject>>& openedPages = UIManager::instance->OpenedPages;
  // Closing leaves a page in this list, so the page may be hidden here itself and must be shown
  // after the loop.
  for (const Handle<SceneObject>& other : openedPages) {
    if (other) other->Hide();
  }
  openedPages = {page};
  page.Show();
  return true;
}

}  // namespace brawnik
