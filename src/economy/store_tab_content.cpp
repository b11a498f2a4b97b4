/*
 * Gathers a page's entries at creation and orders them by unlock level, so each entry needs its
 * StoreItem by then.
 */
#include "economy/store_tab_content.h"

#include <algorithm>

#include "economy/frame_store_tab.h"
#include "economy/store_button.h"
#include "platform/ui/scroll_view.h"

namespace game {

void StoreTabContent::OnCreate() {
  std::vector<StoreButton*> entries = Owner()->GetAllInChildren<StoreButton>();
  // The sort is stable: entries with the same level keep the order they were found in.
  std::ranges::stable_sort(entries, {}, [](const StoreButton* entry) { return entry->StoreItem->LevelUnlock; });
  StoreButtons.assign(entries.begin(), entries.end());
  for (StoreButton* entry : entries) entry->Owner()->MoveToFront();
}

void StoreTabContent::UpdateNewItems() { StoreTab->UpdateNewItems(); }

void StoreTabContent::ScrollToTop() { Owner()->GetInChildren<ScrollView>()->ScrollTo(0); }

}  // namespace game
