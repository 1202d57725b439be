/*
 * Spreads the saved skins over a fixed set of cards, one page at a time. The list is read from
 * PaintManager on each call, and OnFrame keeps the two buttons in step with it after a removal.
 */
#include "screens/paint/saved_skins_page.h"

#include "platform/ui/button.h"
#include "screens/paint/paint_manager.h"
#include "screens/paint/skin_ui_item.h"

namespace brawnik {

void SavedSkinsPage::ChangePage(int pageId) {
  const auto& skins = PaintManager::Instance->SavedSkins;
  // Page 2 starts at index 12: with 13 skins its first card gets the last one and the other cards
  // are hidden.
  std::int64_t index = std::int64_t{pageId} * kSkinsAPage;
  if (index < 0 || index >= std::ssize(skins)) return;
  CurrentPage = pageId;
  for (const Handle<SkinUIItem>& item : skinUIItems) {
    item->Object().SetShown(index < std::ssize(skins));
    if (index < std::ssize(skins)) item->SetSkin(skins[index++]);
  }
}

bool SavedSkinsPage::NextPageAvailable() const {
  return (CurrentPage + 1) * kSkinsAPage < std::ssize(PaintManager::Instance->SavedSkins);
}

void SavedSkinsPage::NextPage() {
  if (NextPageAvailable()) ChangePage(CurrentPage + 1);
}

void SavedSkinsPage::PreviousPage() {
  if (PreviousPageAvailable()) ChangePage(CurrentPage - 1);
}

void SavedSkinsPage::OnFrame() {
  NextPageButton->interactable = NextPageAvailable();
  PreviousPageButton->interactable = PreviousPageAvailable();
}

}  // namespace brawnik
