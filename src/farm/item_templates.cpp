/*
 * Keeps builder functions by name and picks the one for a store entry.
 */
#include "farm/item_templates.h"

#include <map>

#include "farm/store_item.h"

namespace game {
namespace {

auto& templates = PerRun<std::map<std::string, ItemBuilder>>();

}  // namespace

void RegisterItemTemplate(std::string name, ItemBuilder build) { templates[std::move(name)] = std::move(build); }

const ItemBuilder* FindItemTemplate(const StoreItem& entry) {
  const char* generic = entry.ItemCategory == ItemCategory::Tree ? "FarmItemTree" : "FarmItem";
  // An entry that names an unregistered template gets null, not the generic one. Registering a
  // name again replaces its builder.
  const auto found = templates.find(entry.Prefab.empty() ? generic : entry.Prefab);
  return found == templates.end() ? nullptr : &found->second;
}

}  // namespace game
