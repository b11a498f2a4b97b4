#pragma once

#include <string>

namespace game {

// The kinds of piece. Level files store these numbers.
// clang-format off
enum class TipoToken {
  NoToken, Token, Rock, Box, Imp, AnimalItem,
  Key1, Key2, Key3, Key4,
  Lock1, Lock2, Lock3, Lock4,
  BoardPowerUp_Dynamite, BoardPowerUp_Bomb, BoardPowerUp_TNTBarrel,
  Bigrock_01, Bigrock_02, Bigrock_03, Bigrock_04, Bigrock_05, Bigrock_06, Bigrock_07, Bigrock_08,
  PowerUpHammer, PowerUpLightning, PowerUpStake, PowerUpTorch, PowerUpWand, PowerUpWhirlwind,
  Metal, StoneLava,
  Earth, EarthGoldNugget, EarthBomb, EarthTNTBarrel, EarthDynamite,
  WaterWell, GoldenCoin,
};
// clang-format on
inline constexpr int kTokenKinds = static_cast<int>(TipoToken::GoldenCoin) + 1;

// What a token can be held by. Level files store these numbers.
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

// The kind's name as it is spelt above.
const char* KindName(TipoToken kind);

// A token's kind, and what that kind may do.
struct TokenInfo {
  bool PodeCair = true;
  bool PodeMorrer = true;
  bool NaoPodeSelecionar = false;
  game::TipoToken TipoToken = TipoToken::NoToken;
  // For a plain token, its colour.
  std::string TokenSprite;

  void Configure(game::TipoToken kind);

  bool IsPlain() const { return TipoToken == TipoToken::Token; }
  bool IsKey() const { return IsBetween(TipoToken::Key1, TipoToken::Key4); }
  bool IsLock() const { return IsBetween(TipoToken::Lock1, TipoToken::Lock4); }
  bool IsOnboardPowerUp() const {
    return IsBetween(TipoToken::BoardPowerUp_Dynamite, TipoToken::BoardPowerUp_TNTBarrel);
  }
  bool IsBigRockPiece() const { return IsBetween(TipoToken::Bigrock_01, TipoToken::Bigrock_08); }
  bool IsEarth() const { return IsBetween(TipoToken::Earth, TipoToken::EarthDynamite); }
  // From 1 to 4 for a key or a lock, else 0.
  int KeyNumber() const;

 private:
  bool IsBetween(game::TipoToken first, game::TipoToken last) const { return TipoToken >= first && TipoToken <= last; }
};

}  // namespace game
