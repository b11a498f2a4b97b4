/*
 * Spawn puts a copy of the key's picture on the board and starts FlyTo, which grows it, flies it
 * to the lock, starts the unlocking, then fades and despawns it. The lock is held by a life
 * reference and tested again after waits, as it may go while the key is under way.
 */
#include "tokens/key_found.h"

#include "board/board.h"
#include "platform/render/sprite_renderer.h"
#include "tokens/board_effect.h"
#include "tokens/token.h"

namespace game {
namespace {

// FlyTo needs 1 + 2.1 + 1 + 0.5 = 4.6 seconds before it starts the unlocking; this leaves half a
// second more.
constexpr float kSecondsToOpen = 5.1f;

}  // namespace

void KeyFound::Spawn(const Token* key, Token* lock) {
  auto* flight = SpawnOnBoard("KeyFound", key->Owner()->Position())->Get<KeyFound>();
  flight->Picture->Sprite = key->Key->Sprite;
  flight->Picture->Color = kWhite;
  flight->StartRoutine(flight->FlyTo(lock));
  // What lies behind the lock may yet fall into line, so the board is not at rest until it has opened.
  if (lock) Board::board->LastMovementTickCount = -kSecondsToOpen;
}

Routine KeyFound::FlyTo(LifeRef<Token> lock) {
  Object* key = Owner();
  tween::Scale(key, 1.2f, 1).SetEase(Ease::InOutBack);
  co_await Seconds(1);
  if (lock) {
    // Kept as a point local to the key's parent, so the second move still has its aim if the lock
    // goes.
    const Vec3 keyhole = key->Parent()->ToLocal(lock->Owner()->Position());
    tween::LocalMove(key, keyhole + Vec3(-100, -13, 0), 2).SetEase(Ease::InOutSine);
    tween::Scale(key, 0.8f, 2).SetEase(Ease::InOutBack);
    tween::Rotate(key, {0, 0, -687}, 2).SetEase(Ease::InOutCirc);
    co_await Seconds(2.1f);
    if (lock) {
      lock->LockMask->Sprite = lock->tokenSprite->Sprite;
      lock->LockMask->Owner()->SetActive(true);
    }
    tween::LocalMove(key, keyhole + Vec3(-14, -6, 0), 1).SetEase(Ease::InOutSine);
    co_await Seconds(1);
    PlaySound("sfx_unlock");
    tween::Scale(key, {0.8f, 0.7f, 0.8f}, 0.5f).SetEase(Ease::InOutBack);
    co_await Seconds(0.5f);
    tween::LocalMoveX(key, -50, 0.2f).SetRelative();
    if (lock) StartRoutine(lock->FadeOutAndUnlockLock());
  }
  tween::Fade(Picture, 0, 1);
  co_await Seconds(1);
  BoardItems()->Despawn(key);
}

}  // namespace game
