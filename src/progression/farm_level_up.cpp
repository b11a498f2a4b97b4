/*
 * Gathers the store entries that unlock at a level, shows them with the diamond reward and hands
 * both over. Show sets owing_ and HandOverItems clears it, so whichever exit comes first pays and
 * later ones find nothing due. Closing pays through the diamond effect, the other exits straight
 * into the player's data.
 */
#include "progression/farm_level_up.h"

#include <algorithm>

#include "core/dialogs.h"
#include "core/main.h"
#include "economy/new_item_unlocked.h"
#include "farm/store_item.h"
#include "farm/store_items.h"
#include "level/diamond_bonus.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "progression/farm_tutorial.h"
#include "progression/xp_bar.h"

namespace game {

void FarmLevelUp::Show(int xp) {
  // Pays a level still owed before its number and items are overwritten, as Reward() depends on
  // CurrentXP.
  SettleQuietly();
  CurrentXP = xp;
  owing_ = true;

  ItemsToUnlock.clear();
  for (const StoreItem& entry : Main::main->StoreItems->ListStoreItem) {
    if (entry.LevelUnlock == xp) ItemsToUnlock.push_back(&entry);
  }
  // Groups the entries by category and keeps the store's order within each.
  std::ranges::stable_sort(ItemsToUnlock, {}, &StoreItem::ItemCategory);

  labelXP->Set(std::to_string(xp));
  labelBonus->Set(Format("+{0}", Reward()));
  labelBonus->Owner()->Parent()->SetActive(true);
  // With six entries and four tiles, the first four are shown, yet all six are handed over.
  for (std::size_t i = 0; i < Tiles.size(); ++i) {
    Tiles[i]->Owner()->SetActive(i < ItemsToUnlock.size());
    if (i < ItemsToUnlock.size()) Tiles[i]->SetStoreItem(ItemsToUnlock[i]);
  }
  Items->SetScale(ItemsToUnlock.size() >= Tiles.size() ? 0.75f : 1);
  Dialogs::ShowDialog(Owner());
}

void FarmLevelUp::CloseLevelUP() {
  // False if the game went to the background meanwhile, since that has already settled the reward.
  if (owing_) {
    DiamondBonus::SpawnFarm(labelBonus->Owner()->Position(), Reward());
    HandOverItems();
  }
  labelBonus->Owner()->Parent()->SetActive(false);
  Dialogs::CloseDialog(Owner(), {this, &FarmLevelUp::CheckHelpDialogAfterLevelUp});
  Main::main->Save();
  FarmTutorial::instance->CheckTutorials();
}

void FarmLevelUp::CheckHelpDialogAfterLevelUp() { FarmTutorial::instance->CheckLevelUpTutorial(); }

void FarmLevelUp::OnBackground() {
  SettleQuietly();
  Main::main->SaveNow();
}

// Level 2 reads entry 0 and level 5 entry 3, so the level must be at least 2.
int FarmLevelUp::Reward() const { return XPBar::XPConfig.at(CurrentXP - 2).Reward; }

void FarmLevelUp::HandOverItems() {
  owing_ = false;
  for (const StoreItem* entry : ItemsToUnlock) PlayerData().NewItemsUnlocked.push_back(entry->Name);
}

void FarmLevelUp::SettleQuietly() {
  if (!owing_) return;
  PlayerData().Diamonds += Reward();
  HandOverItems();
}

}  // namespace game
