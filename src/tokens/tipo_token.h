#pragma once

namespace game {

// The kinds of token. Level files store these numbers.
enum class TipoToken {
  NoToken,
  Token,
  Rock,
  Box,
  Imp,
  AnimalItem,
  Key1,
  Key2,
  Key3,
  Key4,
  Lock1,
  Lock2,
  Lock3,
  Lock4,
  BoardPowerUp_Dynamite,
  BoardPowerUp_Bomb,
  BoardPowerUp_TNTBarrel,
  Bigrock_01,
  Bigrock_02,
  Bigrock_03,
  Bigrock_04,
  Bigrock_05,
  Bigrock_06,
  Bigrock_07,
  Bigrock_08,
  PowerUpHammer,
  PowerUpLightning,
  PowerUpStake,
  PowerUpTorch,
  PowerUpWand,
  PowerUpWhirlwind,
  Metal,
  StoneLava,
  Earth,
  EarthGoldNugget,
  EarthBomb,
  EarthTNTBarrel,
  EarthDynamite,
  WaterWell,
  GoldenCoin,
};

// The overlay that holds a token. Level files store these numbers.
enum class TabObstacle { None, Chain, Ice, BigRock };

// Why a token is held still.
enum class TokenBlockedReason {
  None,
  Match,
  BonusPowerUp,
  Earth,
  PowerUp,
  Mata,
  WandPowerUp,
  GeneratingPowerup,
  BoxBreak
};

constexpr bool IsKey(TipoToken kind) { return kind >= TipoToken::Key1 && kind <= TipoToken::Key4; }
constexpr bool IsLock(TipoToken kind) { return kind >= TipoToken::Lock1 && kind <= TipoToken::Lock4; }
// Dynamite, a bomb or a barrel.
constexpr bool IsPowerUp(TipoToken kind) {
  return kind >= TipoToken::BoardPowerUp_Dynamite && kind <= TipoToken::BoardPowerUp_TNTBarrel;
}
constexpr bool IsBigRockPiece(TipoToken kind) { return kind >= TipoToken::Bigrock_01 && kind <= TipoToken::Bigrock_08; }
constexpr bool IsEarth(TipoToken kind) { return kind >= TipoToken::Earth && kind <= TipoToken::EarthDynamite; }

// The number of a key or a lock, less one.
constexpr int KeyIndex(TipoToken kind) {
  return static_cast<int>(kind) - static_cast<int>(IsKey(kind) ? TipoToken::Key1 : TipoToken::Lock1);
}

}  // namespace game
