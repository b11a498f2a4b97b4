/*
 * Takes spent diamonds off the balance and shows the positive amount given, with a minus sign, on
 * a rising popup for board or farm.
 */
#include "level/diamond_use.h"

#include "core/main.h"

namespace game {

void DiamondUse::Spawn(int diamond, Vec3 position) {
  Take("DiamondUse", position, false)->Get<DiamondUse>()->Animate(diamond);
}

void DiamondUse::SpawnFarm(int diamond, Vec3 position) {
  Take("DiamondUseFarm", position, true)->Get<DiamondUse>()->Animate(diamond);
}

void DiamondUse::Animate(int gems) {
  PlayerData().Diamonds -= gems;
  Rise(fmt::format("-{}", gems), 0.75f);
  PlaySound("sfx_use_gem");
}

}  // namespace game
