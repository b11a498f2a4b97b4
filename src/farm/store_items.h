#pragma once

#include <deque>
#include <memory>
#include <string_view>

#include "farm/store_item.h"

namespace game {

// The catalogue of everything that the farm knows by name.
class StoreItems {
 public:
  // Reads assets/catalogue.json: {"ListStoreItem": [{"Name": "tomato", ...}, ...]}. A broken file, and a name in it
  // that leads nowhere, are logged as errors.
  static std::shared_ptr<StoreItems> Load();

  std::deque<StoreItem> ListStoreItem;

  // Null when no entry has that name.
  const StoreItem* GetStoreItem(std::string_view name) const;

  void Fields(Archive& a);

 private:
  void ResolveNames(StoreItem& entry) const;
};

}  // namespace game
