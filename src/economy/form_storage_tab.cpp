/*
 * Passes each change of its toggle to the storage list as a filter.
 */
#include "economy/form_storage_tab.h"

#include "economy/farm_storage.h"

namespace game {

void FormStorageTab::OnToggled(bool on) {
  if (on) {
    FarmStorage->FilterCategory(ItemCategory);
  } else {
    FarmStorage->FilterCategoryShowAll();
  }
}

}  // namespace game
