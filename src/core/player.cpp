/*
 * Fills in the record of a new game and derives a few answers from it. Lookups and unlocking
 * change SaveData in place; only unlocking reaches further, to the order board of a running farm.
 */
#include "core/player.h"

#include <algorithm>
#include <array>
#include <utility>

#include "farm/farm.h"
#include "progression/order_board.h"

namespace game {
namespace {

// A random identifier of version 4, in its usual hyphenated form.
std::string NewGuid() {
  const std::uint64_t high = GameRandom().Bits();
  const std::uint64_t low = GameRandom().Bits();
  // The 4 is the version digit. Setting 0x8000 over a 14-bit value keeps the fourth group between
  // 8000 and bfff, as the variant requires.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                     0x8000 | low >> 50, low & 0xffff'ffff'ffff);
}

}  // namespace

Player::Player(std::string name) : Name(std::move(name)) {
  SaveData.GUID = NewGuid();
  SaveData.FarmSave.StorageItems = {{"banana", 40}, {"garlic", 70}, {"eggplant", 75}, {"chicken_feed", 4}};
  for (const Vec3 cell : {Vec3(78, 0, 92), Vec3(86, 0, 92)})
    SaveData.FarmSave.FarmItems.emplace_back("tomato", cell, FarmItemStatus::NeedWater, 0, false);
}

PowerUpSave& Player::GetPowerUpSave(LevelPowerUps powerUp) {
  auto& saves = SaveData.PowerUp;
  const auto found = std::ranges::find(saves, powerUp, &PowerUpSave::PowerUp);
  // A power-up asked for the first time gets a locked record without charges. Growing a deque at
  // its end leaves references handed out earlier valid.
  return found != saves.end() ? *found : saves.emplace_back(PowerUpSave{powerUp});
}

void Player::UnlockOrders(int orders) {
  if (orders <= 0) return;
  constexpr int kLastOrder = 100;
  // With OrderToUnlock at 98, a request for 5 unlocks 99 and 100 and then stops.
  for (int i = 0; i < orders && SaveData.OrderToUnlock < kLastOrder; ++i)
    SaveData.OrderInfo(++SaveData.OrderToUnlock).Unlock();
  if (Farm::instance && Farm::instance->OrderBoard) Farm::instance->OrderBoard->UpdateOrders();
}

int Player::MaxWater() const {
  static constexpr std::array kCapacities{40, 60, 80, 100};
  constexpr int kBeyondLastUpgrade = 1000;
  const int level = SaveData.FarmSave.FarmLevel;
  // Level 2 gives 60; a level outside 1 to 4 gives 1000.
  return level >= 1 && level <= std::ssize(kCapacities) ? kCapacities[level - 1] : kBeyondLastUpgrade;
}

}  // namespace game
