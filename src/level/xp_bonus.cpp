/*
 * Pays out experience through a pooled star and label, which fly to the experience bar or rise in
 * the book. Launch fills the bonus in and calls Owe before the routine starts. The routine settles
 * the debt after the animation, then saves and returns the object.
 */
#include "level/xp_bonus.h"

#include "core/main.h"
#include "farm/farm.h"
#include "farm/farm_events.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/pool.h"
#include "platform/text/text.h"
#include "progression/xp_bar.h"

namespace game {

void XPBonus::Spawn(Vec3 position, int xp) {
  if (!XPBar::AtingiuMaxXP()) Launch(Farm::instance->FarmCameraToUICamera(position), xp, XPBonusPlace::Normal);
}

void XPBonus::SpawnBook(Vec3 position, int xp) { Launch(position, xp, XPBonusPlace::Book); }

void XPBonus::Launch(Vec3 position, int xp, XPBonusPlace place) {
  auto* bonus = Pool::Named("Farm")->Spawn("XPBonus", {.Position = Vec3(Vec2(position), 0)})->Get<XPBonus>();
  bonus->XP = xp;
  bonus->Place = place;
  bonus->label->Set(fmt::format("+{}", xp));
  bonus->Owe();
  FarmEvents::instance->StartRoutine(bonus->AnimateXPBonus());
}

Routine XPBonus::AnimateXPBonus() {
  // Both flights fade these towards 0 and the object is reused, so they are made opaque again.
  label->Color.a = 1;
  Star->Color.a = 1;
  Owner()->SetScale(0);
  if (Place == XPBonusPlace::Normal) {
    co_await FlyToBar();
  } else {
    co_await RiseInBook();
  }
  PlaySound("sfx_xp");
  co_await Seconds(0.25f);
  // Settled before the save, so that the save holds the payment. Despawning comes last because the
  // steps before it still use the bonus.
  Settle();
  Main::main->Save();
  Pool::Named("Farm")->Despawn(Owner());
}

Routine XPBonus::FlyToBar() {
  tween::Scale(Owner(), 0.6f, 0.5f).SetEase(Ease::OutBack);
  tween::LocalMoveY(Owner(), 100, 1).SetRelative();
  co_await Seconds(1);
  tween::Move(Owner(), XPBar::instance->XPLevel->Owner()->Position(), 0.5f);
  tween::Rotate(Owner(), {0, 0, -360}, 0.5f).SetEase(Ease::InOutSine);
  tween::Fade(label, 0, 0.4f);
  tween::Fade(Star, 0, 0.75f);
  // The move is half done here. The shrink then ends together with it, during the 0.25 seconds
  // that AnimateXPBonus waits after this routine returns.
  co_await Seconds(0.25f);
  tween::Scale(Owner(), 0, 0.25f).SetEase(Ease::InBack);
}

Routine XPBonus::RiseInBook() {
  tween::Scale(Owner(), 0.7f, 1).SetEase(Ease::OutBounce);
  co_await Seconds(1);
  tween::MoveY(Owner(), 100, 2).SetRelative().SetEase(Ease::InSine);
  // A delay of 1.5 and a fade of 0.5 end with the rise, at 2 seconds.
  tween::Fade(label, 0, 0.5f).SetDelay(1.5f);
  tween::Fade(Star, 0, 0.5f).SetDelay(1.5f);
  co_await Seconds(2);
}

void XPBonus::Credit() { PlayerData().XP += XP; }

}  // namespace game
