/*
 * Animate grows the icon from nothing while it flies to the token; Arrive then changes the token
 * in place and gives the icon back to the pool.
 */
#include "tokens/bonus_power_up.h"

#include "platform/scene/pool.h"
#include "tokens/board_effect.h"
#include "tokens/token.h"

namespace game {

void BonusPowerUp::Animate(Token* token, TipoToken spawn) {
  PlaySound("sfx_generate_powerup");
  TokenToTurn = token;
  SpawnWhat = spawn;
  Owner()->SetLocalPosition(Owner()->LocalPosition() + Vec3(30, 0, 0))->SetScale({0, 0, 1});
  tween::Scale(Owner(), 1, 0.4f).SetEase(Ease::OutSine);
  tween::Move(Owner(), token->Owner()->Position(), 0.5f)
      .SetEase(Ease::InOutSine)
      .OnComplete({this, &BonusPowerUp::Arrive});
}

void BonusPowerUp::Arrive() {
  // The token may be matched or killed during the half second of flight; then it is left alone and
  // just the icon goes.
  if (TokenToTurn && !TokenToTurn->IsLeaving()) {
    TokenToTurn->Info.Configure(SpawnWhat);
    TokenToTurn->TrocaTipo(TokenToTurn->Info.TokenSprite);
    TokenToTurn->Blocked = TokenBlockedReason::None;
  }
  BoardItems()->Despawn(Owner());
}

}  // namespace game
