/*
 * Keeps the fixed rules of every token kind in one table, indexed by the enum's value. Configure()
 * copies a row into a TokenInfo, turning its trait bits into the flags that the rest of the game
 * reads.
 */
#include "tokens/token_info.h"

#include <iterator>

#include "level/level_tutorial.h"
#include "level/level_ui.h"

namespace game {
namespace {

// Bits that a row may combine: it does not fall, cannot die, cannot be selected.
enum Trait { kStands = 1, kIndestructible = 2, kUntouchable = 4 };

struct Kind {
  const char* Name;
  // Null keeps the one it had.
  const char* Sprite;
  int Traits = 0;
};

constexpr Kind kKinds[] = {
    {"NoToken", nullptr},
    {"Token", ""},
    {"Rock", "rock_01", kStands},
    {"Box", "box", kStands},
    {"Imp", "imp", kStands},
    {"AnimalItem", nullptr},
    {"Key1", "key", kIndestructible},
    {"Key2", "key", kIndestructible},
    {"Key3", "key", kIndestructible},
    {"Key4", "key", kIndestructible},
    {"Lock1", "lock", kStands | kIndestructible},
    {"Lock2", "lock", kStands | kIndestructible},
    {"Lock3", "lock", kStands | kIndestructible},
    {"Lock4", "lock", kStands | kIndestructible},
    {"BoardPowerUp_Dynamite", "dynamite"},
    {"BoardPowerUp_Bomb", "bomb"},
    {"BoardPowerUp_TNTBarrel", "tnt_barrel"},
    {"Bigrock_01", "bigrock_01_1", kStands},
    {"Bigrock_02", "bigrock_02_1", kStands},
    {"Bigrock_03", "bigrock_03_1", kStands},
    {"Bigrock_04", "bigrock_04_1", kStands},
    {"Bigrock_05", "bigrock_05_1", kStands},
    {"Bigrock_06", "bigrock_06_1", kStands},
    {"Bigrock_07", "bigrock_07_1", kStands},
    {"Bigrock_08", "bigrock_08_1", kStands},
    {"PowerUpHammer", "powerup_hammer"},
    {"PowerUpLightning", "powerup_lighning"},
    {"PowerUpStake", "powerup_stake"},
    {"PowerUpTorch", "powerup_torch"},
    {"PowerUpWand", "powerup_wand"},
    {"PowerUpWhirlwind", "powerup_whirlwind"},
    {"Metal", "metal_01", kStands},
    {"StoneLava", "stone_lava", kStands},
    {"Earth", "earth_01", kUntouchable},
    {"EarthGoldNugget", "earth_gold_nugget_1", kUntouchable},
    {"EarthBomb", "earth_01", kUntouchable},
    {"EarthTNTBarrel", "earth_01", kUntouchable},
    {"EarthDynamite", "earth_01", kUntouchable},
    {"WaterWell", "level_well", kStands | kIndestructible | kUntouchable},
    {"GoldenCoin", "bonus_goldencoin"},
};
// Checks the number of rows, not their order: a new kind needs its row at the same place as in the
// enum.
static_assert(std::size(kKinds) == static_cast<int>(TipoToken::GoldenCoin) + 1);

}  // namespace

const char* KindName(TipoToken kind) { return kKinds[static_cast<int>(kind)].Name; }

void TokenInfo::Configure(game::TipoToken kind) {
  const Kind& row = kKinds[static_cast<int>(kind)];
  TipoToken = kind;
  // The empty name of a plain token does clear the old picture, while null, as for AnimalItem,
  // leaves it.
  if (row.Sprite) TokenSprite = row.Sprite;
  // A lock has 1 | 2 = 3: it neither falls nor dies, but the third flag stays false.
  PodeCair = !(row.Traits & kStands);
  PodeMorrer = !(row.Traits & kIndestructible);
  NaoPodeSelecionar = row.Traits & kUntouchable;
  // A side effect outside this object: configuring a board power-up tells the tutorial, if there
  // is one, that a power-up exists.
  if (IsOnboardPowerUp() && LevelUI::instance && LevelUI::instance->LevelTutorial) {
    LevelUI::instance->LevelTutorial->TemBonusPowerUp = 1;
  }
}

}  // namespace game
