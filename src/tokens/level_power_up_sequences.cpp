/*
 * Plays the shovel and the lightning as timed routines that the bar starts after a touch. Each
 * spends its charge at the outset, then alternates tweens with waits and tests its targets again,
 * because the board goes on changing meanwhile. The shovel works on one token for as long as Dig
 * asks for more, while the lightning marks, joins, fades and strikes a whole list. Using stays
 * true from SpendCharge to the routine's last step.
 */
#include "board/board.h"
#include "board/board_tab.h"
#include "platform/render/lightning_bolt.h"
#include "platform/render/screen_effects.h"
#include "platform/ui/image.h"
#include "tokens/board_effect.h"
#include "tokens/level_power_up.h"
#include "tokens/token.h"

namespace game {
namespace {

// An explosion may take a target while a sequence is on its way to it.
bool StillThere(const Token* token) { return token && token->Anexasdoem() && !token->IsLeaving(); }

// The point of the interface that lies at an offset, in the board's units, from the token.
Vec3 InterfacePoint(const Token* token, Vec2 offset) {
  // The offset is added in the parent's space, before the conversions, so it scales with the
  // board.
  const Vec3 point = token->Owner()->Parent()->ToWorld(token->Owner()->LocalPosition() + Vec3(offset, 0));
  return {Vec2(Board::board->BoardToInterfacePos(point)), 0};
}

// Tells whether the token takes another dig.
bool Dig(LifeRef<Token> token) {
  // When the cell takes the dig, the token itself is not hit, and it is dug again if it is still
  // there.
  if (token->Anexasdoem()->QuebraSeTiverAlgo(0)) return StillThere(token);
  token->CheckGoldTileObjectiveParticleAnexadoLaterais(true, 0);
  token->Mata(1, true, true, 0);
  // Mata can leave a held token in place. Ice earns it another dig; any other hold ends the
  // digging.
  return StillThere(token) && token->PresoPattern() == TabObstacle::Ice;
}

void Strike(Token* token) {
  // The fade runs on the component and the endless pulse on its object, so both have to be
  // stopped.
  tween::Kill(token);
  tween::Kill(token->Owner());
  token->AnimandoTween = token->Quicando = false;
  token->Anexasdoem()->FallBlockedTickCount = 0.5f;
  token->CheckGoldTileObjectiveParticleAnexadoLaterais(true, 0);
  // On false the token lives on, so the fade and the block that UseLightning gave it are undone
  // below.
  if (token->Mata(1, true, false, 0)) return;
  token->Alpha = 1;
  token->Blocked = TokenBlockedReason::None;
  token->FazendoShuffleCom = nullptr;
}

}  // namespace

void LevelPowerUp::SpendCharge() {
  Using = true;
  --PowerUpSave->Qtde;
  BackToStartPosition();
}

Routine LevelPowerUp::UseShovel(LifeRef<Token> target) {
  Object* shovel = ItemSprite->Owner();
  SpendCharge();
  co_await Seconds(0.5f);
  for (bool again = true; again && StillThere(target);) {
    tween::Kill(shovel);
    tween::Rotate(shovel, {0, 0, -45}, 0.3f).SetEase(Ease::OutBounce);
    tween::Scale(shovel, 1.7f, 0.3f);
    tween::Move(shovel, InterfacePoint(target, {0, 150}), 0.3f);
    // The shovel waits 150 units above the token, then drops to 50 between 0.3 and 0.6 seconds,
    // which is when the two waits below (0.5 + 0.1) are over.
    tween::Move(shovel, InterfacePoint(target, {0, 50}), 0.3f).SetDelay(0.3f).SetEase(Ease::InBack);
    PlaySound("sfx_whoosh");
    co_await Seconds(0.5f);
    if (StillThere(target)) SpawnOnBoard("Sparks", target->Owner()->Position());
    co_await Seconds(0.1f);
    // The target may have gone during the last tenth of a second, and the next steps need its
    // position.
    if (!StillThere(target)) break;
    tween::Kill(shovel);
    tween::Move(shovel, InterfacePoint(target, {50, 200}), 0.3f);
    again = Dig(target);
    PlaySound("sfx_shovel");
    ShakeCameras(4, 0.2f);
    co_await Seconds(0.5f);
  }
  tween::Rotate(shovel, {0, 0, 0}, 0.2f).SetDelay(0.1f).SetEase(Ease::OutSine);
  co_await Seconds(0.5f);
  BackToStartPosition();
  Using = false;
}

// The bolt is part of the interface, so each token is stood in for by a point there.
void LevelPowerUp::LeadBoltTo(const Token* token) {
  Object* joint = LightningBoltPathScript->Owner()->AddChild("Joint")->SetPosition(InterfacePoint(token, {0, 0}));
  LightningBoltPathScript->Path.emplace_back(joint);
}

Routine LevelPowerUp::UseLightning(std::vector<LifeRef<Token>> targets) {
  const auto forgetTheGone = [&targets] {
    std::erase_if(targets, [](const LifeRef<Token>& token) { return !StillThere(token); });
  };
  SpendCharge();
  PlaySound("sfx_lightning");
  // This reason holds the tokens still, but IsLeaving does not count it, so Mata can still kill
  // them in Strike.
  for (Token* token : targets) token->Blocked = TokenBlockedReason::PowerUp;
  // An even number of yoyo loops ends where it began, at scale 1.
  tween::Scale(Owner()->SetScale(1), 1.1f, 0.2f).SetLoops(4, Loop::Yoyo).SetEase(Ease::InOutBounce);
  // The path is begun afresh at the button before the old joints are destroyed, so it keeps none
  // of them.
  LightningBoltPathScript->Path = {Owner()};
  LightningBoltPathScript->Owner()->SetActive(true)->DestroyChildrenNow();
  co_await Seconds(0.5f);

  // Targets that went during the wait are dropped here, because the loop below uses the tokens
  // without testing them.
  forgetTheGone();
  ShakeCameras();
  for (Token* token : targets) {
    LeadBoltTo(token);
    // A held token gets its joint in the bolt but neither pulses nor fades, as the strike may
    // merely break its hold.
    if (token->IsPreso()) continue;
    token->AnimandoTween = true;
    tween::Scale(token->Owner(), 1.2f, 0.5f).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
  }
  co_await Seconds(2);

  forgetTheGone();
  ShakeCameras();
  for (Token* token : targets) {
    SpawnOnBoard("Lightning", token->Owner()->Position());
    if (!token->IsPreso()) tween::Value(token, &token->Alpha, 0, 0.5f);
  }
  co_await Seconds(0.5f);

  for (Token* token : targets) {
    // Tested one at a time, in case a strike has removed a token later in the list.
    if (StillThere(token)) Strike(token);
  }
  // New tokens are about to fall where the bolt runs.
  LightningBoltPathScript->Owner()->SetActive(false);
  co_await Seconds(1);
  Using = false;
}

}  // namespace game
