/*
 * Keeps a store tab's toggle, page and badge in step. A change of the toggle switches the page,
 * and in an open store it also marks the entries as seen. The badge is counted from the player's
 * NewItemsUnlocked list, from which each tab takes only the names of its own category.
 */
#include "economy/frame_store_tab.h"

#include <algorithm>

#include "core/main.h"
#include "economy/frame_store.h"
#include "economy/store_tab_content.h"
#include "farm/store_items.h"
#include "platform/text/text.h"
#include "platform/ui/toggle.h"

namespace game {

Toggle* frameStoreTab::TabToggle() const { return Owner()->Get<Toggle>(); }

void frameStoreTab::OnEnable() { Content->Owner()->SetActive(TabToggle()->IsOn()); }

void frameStoreTab::Select() {
  // Turning it off first makes a real change even when the tab was already on.
  TabToggle()->SetOn(false);
  TabToggle()->SetOn(true);
  Content->ScrollToTop();
  StartRoutine(HoldOn());
}

Routine frameStoreTab::HoldOn() {
  // Ten turns of 0.02 seconds hold the tab on for about 0.2 seconds against anything that turns it
  // off meanwhile.
  for (int turn = 0; turn < 10; ++turn) {
    co_await Seconds(0.02f);
    TabToggle()->SetOn(true);
  }
}

void frameStoreTab::onValueChanged(bool value) {
  Content->Owner()->SetActive(value);
  // In a closed store the player has not seen the entries, so the badge stays.
  if (value && frameStore->Visible) MarkSeen();
}

bool frameStoreTab::IsOfCategory(const std::string& itemName) const {
  const StoreItem* item = Main::main->StoreItems->GetStoreItem(itemName);
  // A name without a store item belongs to no tab: it is neither counted nor removed.
  return item && item->ItemCategory == StoreTabCategory;
}

void frameStoreTab::MarkSeen() {
  std::erase_if(PlayerData().NewItemsUnlocked, [this](const std::string& name) { return IsOfCategory(name); });
  Sphere->SetActive(false);
}

void frameStoreTab::UpdateNewItems() {
  const auto count = std::ranges::count_if(PlayerData().NewItemsUnlocked,
                                           [this](const std::string& name) { return IsOfCategory(name); });
  // An earlier shrinking is stopped and the scale put back to 1, or new entries could appear on a
  // half-shrunk badge.
  tween::Kill(Sphere);
  Sphere->SetActive(count > 0)->SetScale(1);
  SphereNumber->Set(std::to_string(count));
  if (count > 0 && TabToggle()->IsOn())
    tween::Scale(Sphere, 0, 1).SetDelay(3).SetEase(Ease::InBack).OnComplete({this, &frameStoreTab::MarkSeen});
}

}  // namespace game
