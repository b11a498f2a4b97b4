#pragma once

#include "core/prelude.h"
#include "tokens/token_info.h"

namespace game {

class Token;

// An icon that flies to a token and turns it into a board power-up. Its picture is the sprite renderer beside it.
class BonusPowerUp : public Component {
 public:
  LifeRef<Token> TokenToTurn;
  TipoToken SpawnWhat = TipoToken::BoardPowerUp_Dynamite;

  void Animate(Token* token, TipoToken spawn);

 private:
  void Arrive();
};

}  // namespace game
