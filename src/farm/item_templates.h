#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/prelude.h"

namespace game {

class StoreItem;

// Fills the object of a placed item. One template serves many entries, which give it their footprint and pictures.
using ItemBuilder = std::function<void(Object* root, const StoreItem& entry)>;

void RegisterItemTemplate(std::string name, ItemBuilder build);
// The entry's own template, or else the generic one of its category. Null when that is not registered.
const ItemBuilder* FindItemTemplate(const StoreItem& entry);

}  // namespace game
