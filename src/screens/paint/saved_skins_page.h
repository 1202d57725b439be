#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace brawnik {

class SkinUIItem;
namespace ui {
class Button;
}

// The panel that pages through the wearable skins.
class SavedSkinsPage : public Component {
 public:
  static constexpr int kSkinsAPage = 6;

  // Does nothing when that page has no skins.
  void ChangePage(int pageId);
  void NextPage();
  void PreviousPage();
  bool NextPageAvailable() const;
  bool PreviousPageAvailable() const { return CurrentPage > 0; }
  void OpenClosePage() { Object().SetShown(!Object().IsShown()); }

  std::vector<Handle<SkinUIItem>> skinUIItems;
  int CurrentPage = 0;
  Handle<ui::Button> NextPageButton, PreviousPageButton;

 private:
  void OnShown() override { ChangePage(CurrentPage); }
  void OnFrame() override;
};

}  // namespace brawnik
