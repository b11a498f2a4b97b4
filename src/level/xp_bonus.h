#pragma once

#include "level/farm_reward.h"

namespace game {

enum class XPBonusPlace { Normal, Book };

// Experience on its way to the experience bar, or rising in the book.
class XPBonus : public FarmReward {
 public:
  int XP = 0;
  Ref<Text> label;
  Ref<SpriteRenderer> Star;
  XPBonusPlace Place = XPBonusPlace::Normal;

  // At a place on the farm. Nothing is paid at the highest level.
  static void Spawn(Vec3 position, int xp);
  // At a place in the interface.
  static void SpawnBook(Vec3 position, int xp);

 private:
  static void Launch(Vec3 position, int xp, XPBonusPlace place);
  Routine AnimateXPBonus();
  Routine FlyToBar();
  Routine RiseInBook();
  void Credit() override;
};

}  // namespace game
