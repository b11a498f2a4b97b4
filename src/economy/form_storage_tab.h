#pragma once

#include "core/prelude.h"
#include "farm/store_item.h"

namespace game {

class FarmStorage;

// A category tab of the storage dialog. Choosing it shows that category only, and choosing it again shows all.
class FormStorageTab : public Component {
 public:
  game::ItemCategory ItemCategory = game::ItemCategory::Crop;
  Ref<game::FarmStorage> FarmStorage;

  void OnToggled(bool on);
};

}  // namespace game
