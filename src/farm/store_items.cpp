/*
 * Loads the catalogue in two passes and then serves lookups by name. The first pass reads all
 * entries with their references still as text, and the second turns that text into pointers. Those
 * pointers lead into the deque itself, so entries must not be removed or reordered afterwards.
 */
#include "farm/store_items.h"

#include <algorithm>

#include "platform/base/assets.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/json_record.h"

namespace game {

std::shared_ptr<StoreItems> StoreItems::Load() {
  auto catalogue = std::make_shared<StoreItems>();
  if (const Error error = FromJson(ReadAsset("catalogue.json").value_or(""), *catalogue)) {
    // Loading goes on with whatever entries were read, so the caller gets a catalogue, never null.
    LogError("The catalogue cannot be read: {}", *error);
  }
  for (StoreItem& entry : catalogue->ListStoreItem) catalogue->ResolveNames(entry);
  return catalogue;
}

const StoreItem* StoreItems::GetStoreItem(std::string_view name) const {
  // A linear search in file order, so of two entries with the same name the first is found.
  const auto found = std::ranges::find(ListStoreItem, name, &StoreItem::Name);
  return found == ListStoreItem.end() ? nullptr : &*found;
}

void StoreItems::Fields(Archive& a) { a("ListStoreItem", ListStoreItem); }

void StoreItems::ResolveNames(StoreItem& entry) const {
  const auto named = [&](const std::string& name) {
    const StoreItem* other = GetStoreItem(name);
    // An empty name is an ordinary absence and stays silent. Either way the pointer becomes null.
    if (!other && !name.empty()) LogError("The catalogue's \"{}\" names \"{}\", which it lacks", entry.Name, name);
    return other;
  };
  const StoreItem::Names& names = entry.names_;
  entry.ItemSprite = SpriteNamed(names.ItemSprite.empty() ? entry.Name : names.ItemSprite);
  if (!names.TreeSpriteBase.empty()) entry.TreeSpriteBase = SpriteNamed(names.TreeSpriteBase);
  entry.StoreItemGoesInto = named(names.StoreItemGoesInto);
  entry.Good1 = named(names.Good1);
  entry.Good2 = named(names.Good2);
  entry.Good3 = named(names.Good3);
}

}  // namespace game
