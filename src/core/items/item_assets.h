#pragma once

#include "core/items/item_group.h"
#include "platform/storage/assets.h"
#include "platform/storage/json.h"

namespace brawnik {

template <class Kind>
struct ItemListAsset {
  struct Entry {
    std::shared_ptr<Kind> item = std::make_shared<Kind>();

    void MapJson(JsonMapper& json) {
      item->MapJson(json);
      item->ReadDesign(json);
    }
  };
  std::vector<Entry> entries;

  void MapJson(JsonMapper& json) {
    json.Required("items", entries);
    if (entries.empty()) json.Fail("items", "is empty");
  }
};

// The "items" of a file under assets/. Throws a FileError that names the file and the field.
template <class Kind>
ItemGroup::Items LoadItems(std::string_view asset) {
  ItemGroup::Items items;
  for (const auto& entry : LoadAsset<ItemListAsset<Kind>>(asset).entries) items.push_back(entry.item);
  return items;
}

}  // namespace brawnik
