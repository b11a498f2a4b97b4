#pragma once

#include <string>

#include "tokens/tipo_token.h"

namespace game {

// clang-format on
inline constexpr int kTokenKinds = static_cast<int>(TipoToken::GoldenCoin) + 1;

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
