/*
 * Credits coins at once and then flies a label with their number to the counter. The amount still
 * in flight is added to a shared total at the start and taken off when the object is disabled.
 * Each step of the animation starts the next when its tween completes.
 */
#include "level/coin_bonus.h"

#include "board/board.h"
#include "core/main.h"
#include "level/level_ui.h"
#include "platform/text/text.h"

namespace game {

void CoinBonus::Spawn(float coin, Vec3 position, float delay, Object* getPositionFrom) {
  if (Board::board->Info->Water) return;
  // The fraction is dropped first, so that balance, statistics and label agree: 7.9 counts as 7 in
  // each.
  const int coins = static_cast<int>(coin);
  auto* bonus = Launch("prefab_coinbonus", position)->Get<CoinBonus>();
  bonus->Coins = static_cast<float>(coins);
  Main::main->StartRoutine(bonus->Animate(delay, getPositionFrom));
  PlayerData().Gold += coins;
  Board::board->Statistics.Gold += coins;
  BoardStatistics::CoinsAnimating += bonus->Coins;
}

Routine CoinBonus::Animate(float delay, Ref<Object> getPositionFrom) {
  Owner()->SetScale(0);
  co_await Seconds(delay);
  // The source may have moved during the delay or be gone, and then the first position stands.
  if (getPositionFrom) Owner()->SetPosition(getPositionFrom->Position());
  Owner()->SetScale(1);
  label->Color.a = 0;
  label->Set(fmt::format("{}", Coins));
  tween::Scale(Owner(), 1.1f, 0.25f).SetEase(Ease::OutBounce).OnComplete({this, &CoinBonus::MoveToInterface});
}

void CoinBonus::MoveToInterface() {
  const float seconds = RandomFloat(2.5f, 3.5f);
  tween::Fade(label, 1, 0.3f);
  FlyToCoinCounter(seconds);
  tween::Scale(Owner(), 0.75f, seconds * 0.5f).SetDelay(seconds * 0.1f).SetEase(Ease::OutBack);
  // The shrinking ends with the flight: of 3 seconds, the growth takes 0.3 to 1.8 and this 2.5 to
  // 3.
  tween::Scale(Owner(), 0.1f, 0.5f).SetDelay(seconds - 0.5f).SetEase(Ease::InBack).OnComplete({this, &CoinBonus::Some});
}

void CoinBonus::Some() {
  PlaySound("sfx-coins");
  LevelUI::instance->ShakeLabelGold();
  Despawn();
}

// However its flight ends, the counters must stop waiting for it.
void CoinBonus::OnDisable() { BoardStatistics::CoinsAnimating -= std::exchange(Coins, 0.0f); }

}  // namespace game
