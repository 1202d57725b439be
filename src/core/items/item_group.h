#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/items/unlockable.h"

namespace brawnik {

// A named list of items of which one is selected. It owns them, and is saved whenever that changes.
class ItemGroup : public Tracked {
 public:
  using Items = std::vector<std::shared_ptr<Unlockable>>;

  ItemGroup() = default;

  // Unlocks and selects the item and saves; or, when `isTemp`, only lends it to the player.
  void SellectItem(Unlockable& item, bool isTemp);
  void SaveGroup() { _SaveGroupAction(*this); }
  void Save() const;
  static void SaveGroupAction(ItemGroup& group) { group.Save(); }

  // Applies the remote values and the save. The map does this for its own group.
  void LoadGroup();
  void LoadRemote(const Unlockable& sample);
  // Tells each item its group and its place.
  void Adopt();
  // Keeps the items that `remote` names, in its order and with its values; all of them when it names none.
  void TakeRemoteList(const ItemGroup& remote, bool ofLiftObjects);
  // Selects the item that `saved` had selected, and says whether there is such an item.
  bool SellectAsIn(const ItemGroup& saved);

  // The group stored under `key`; without items when there is none, or it is damaged.
  static ItemGroup ReadSave(const std::string& key);
  // Throws a JsonError unless this has the shape of a save.
  const ItemGroup& CheckedSave() const;

  // Both give null when there is no such item.
  Unlockable* Find(std::string_view id) const;
  Unlockable* At(long long position) const;
  int PositionOf(const Unlockable& item) const;

  void MapJson(JsonMapper& json);

  Color GroupColor;
  std::string ItemGroupName;
  Items items;
  std::shared_ptr<Unlockable> SellectedItem;
  bool IncerimentalUnlock = true;
  Handle<Unlockable> TempSellectedItem;
  int LastUnlocked = -1;  // the highest index selected in this run
  Signal<Unlockable&> SellectItemAction;
  std::function<void(ItemGroup&)> _SaveGroupAction = SaveGroupAction;

 private:
  void AnnounceFirstUnlock(Unlockable& item) const;
};

}  // namespace brawnik
