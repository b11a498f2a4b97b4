/*
 * Flies the particle to a token and shrinks the token away once it arrives.
 */
#include "tokens/wand_particle.h"

#include "platform/animation/particles.h"
#include "platform/scene/pool.h"
#include "tokens/board_effect.h"
#include "tokens/token.h"

namespace game {

void WandParticle::Mata(Token* token) {
  tokenToKill = token;
  // Blocked from launch, so the token neither falls nor is matched during the half second of
  // flight.
  token->Blocked = TokenBlockedReason::WandPowerUp;
  tween::Move(Owner(), token->Owner()->Position(), 0.5f).OnComplete({this, &WandParticle::Arrive});
}

void WandParticle::Arrive() {
  Owner()->Get<ParticleSystem>()->Stop();
  BoardItems()->DespawnAfter(Owner(), 2);
  Token* token = tokenToKill;
  // The target may have gone during the flight.
  if (!token) return;
  // If Mata refuses and the token is not leaving, it is unblocked; Token::FollowPointer can then
  // bring its scale from 0 back to 1.
  tween::Scale(token->Owner(), {0, 0, 1}, 0.4f).SetEase(Ease::InBack).OnComplete({token, [token] {
                                                                                    if (!token->Mata(1, true, true,
                                                                                                     0) &&
                                                                                        !token->IsLeaving())
                                                                                      token->Blocked =
                                                                                          TokenBlockedReason::None;
                                                                                  }});
}

}  // namespace game
