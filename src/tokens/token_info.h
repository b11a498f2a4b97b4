#pragma once

#include <string>

#include "tokens/tipo_token.h"

namespace game {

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
  bool IsKey() const { return game::IsKey(TipoToken); }
  bool IsLock() const { return game::IsLock(TipoToken); }
  bool IsOnboardPowerUp() const { return game::IsPowerUp(TipoToken); }
  bool IsBigRockPiece() const { return game::IsBigRockPiece(TipoToken); }
  bool IsEarth() const { return game::IsEarth(TipoToken); }
};

}  // namespace game
