/*
 * Credits diamonds at once and animates a label that stands for them. Their number stays in a
 * shared total until the label lands or is destroyed. The place chosen at the launch decides the
 * pool, the path and the way the object is given up.
 */
#include "level/diamond_bonus.h"

#include <utility>
#include "core/main.h"
#include "economy/form_shop.h"
#include "farm/farm.h"
#include "platform/scene/pool.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"

namespace game {
namespace {

// The book's and the shop's diamonds have none.
Pool* PoolOf(DiamondBonusPlace place) {
  // Launch and landing both ask here, so an object goes back to the pool that it came from.
  if (place == DiamondBonusPlace::Normal) return Pool::Named("BoardItems");
  return place == DiamondBonusPlace::Farm ? Pool::Named("Farm") : nullptr;
}

}  // namespace

void DiamondBonus::SpawnLevel(Vec3 position, int diamondValue) {
  Launch(position, diamondValue, DiamondBonusPlace::Normal);
}
void DiamondBonus::SpawnFarm(Vec3 position, int diamondValue) {
  Launch(position, diamondValue, DiamondBonusPlace::Farm);
}
void DiamondBonus::SpawnBook(Vec3 position, int diamondValue) {
  Launch(position, diamondValue, DiamondBonusPlace::Book);
}
void DiamondBonus::SpawnShop(Vec3 position, int diamondValue) {
  Launch(position, diamondValue, DiamondBonusPlace::Shop);
}

void DiamondBonus::Launch(Vec3 position, int diamondValue, DiamondBonusPlace place) {
  PlayerData().Diamonds += diamondValue;
  DiamondsAnimating += static_cast<float>(diamondValue);

  const Placement placement{.Position = Vec3(Vec2(position), 0), .Parent = Main::main->CanvasFront};
  Pool* pool = PoolOf(place);
  Object* object = pool ? pool->Spawn("DiamondBonus", placement) : Instantiate("DiamondBonus", placement);
  auto* bonus = object->Get<DiamondBonus>();
  // A pooled object still carries its last use, so place, value, text and scale are set anew each
  // time.
  bonus->Place = place;
  bonus->DiamondValue = diamondValue;
  bonus->labelValue->Set(fmt::format("+{}", diamondValue));
  PlaySound("sfx_get_diamonds");
  tween::Scale(object->SetScale(0), 1, 1).SetEase(Ease::OutBounce);
  Main::main->StartRoutine(bonus->AnimateNow(1));
}

Routine DiamondBonus::AnimateNow(float delay) {
  co_await Seconds(delay);
  // The book's label rises on the spot and fades over its last half second. Only these are faded,
  // and they are destroyed afterwards, so no pooled object comes back transparent.
  if (Place == DiamondBonusPlace::Book) {
    tween::MoveY(Owner(), 100, 2).SetRelative().SetEase(Ease::InSine);
    tween::Fade(labelValue, 0, 0.5f).SetDelay(1.5f);
    tween::Fade(Picture, 0, 0.5f).SetDelay(1.5f);
    co_await Seconds(2);
  } else {
    if (Place == DiamondBonusPlace::Shop) {
      tween::Move(Owner(), Main::main->formShop->DiamondsBar->Position(), 1).SetEase(Ease::InSine);
    } else if (Farm::instance) {
      tween::Move(Owner(), Farm::instance->Diamonds->Owner()->Position(), 1).SetEase(Ease::InSine);
    }
    // Without a shop or farm counter to fly to, the label just shrinks where it is.
    tween::Scale(Owner(), 0, 0.5f).SetDelay(0.5f).SetEase(Ease::InBack);
    co_await Seconds(1);
  }
  Completed();
}

void DiamondBonus::Completed() {
  PlaySound("sfx_add_diamonds");
  // Returning to a pool does not have to destroy the object, so the total is lowered here and not
  // left to the destruction.
  Release();
  if (Pool* pool = PoolOf(Place)) {
    pool->Despawn(Owner());
  } else {
    Owner()->Destroy();
  }
}

// A pooled one goes with its scene, landed or not.
void DiamondBonus::OnDestroy() { Release(); }

// Zeroing the value makes a second call harmless: 5 diamonds take off 5 on landing and 0 on
// destruction.
void DiamondBonus::Release() { DiamondsAnimating -= static_cast<float>(std::exchange(DiamondValue, 0)); }

}  // namespace game
