#pragma once

#include <array>
#include <vector>

#include "core/prelude.h"

namespace game {

class NewItemUnlocked;
class StoreItem;

// Celebrates a new level. Its diamonds and new store entries are handed over exactly once: when it is closed, or else
// when it goes away in any other manner.
class FarmLevelUp : public Component {
 public:
  // The row of the tiles.
  Ref<Object> Items;
  Ref<Text> labelXP;
  // Its parent is the reward row.
  Ref<Text> labelBonus;
  std::array<Ref<NewItemUnlocked>, 4> Tiles;
  // The name of the tile under the pointer.
  Ref<CanvasGroup> Hint;
  Ref<Text> HintLabel;
  std::vector<const StoreItem*> ItemsToUnlock;
  // The level on show.
  int CurrentXP = 0;

  void Show(int xp);
  void CloseLevelUP();
  void CheckHelpDialogAfterLevelUp();

  void OnDisable() override { SettleQuietly(); }
  void OnBackground() override;
  void OnQuit() override { SettleQuietly(); }

 private:
  int Reward() const;
  void HandOverItems();
  void SettleQuietly();

  bool owing_ = false;
};

}  // namespace game
