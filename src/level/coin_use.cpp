/*
 * Changes the gold balance by a signed amount and shows it as a rising label. The public calls for
 * spending take a positive cost and negate it: 50 becomes -50 here.
 */
#include "level/coin_use.h"

#include "core/main.h"
#include "farm/camera_zoom.h"
#include "farm/farm.h"
#include "level/level_ui.h"
#include "platform/text/text.h"

namespace game {

void CoinUse::Spawn(int coin, Vec3 position) {
  Take("CoinUse", position, false)->Get<CoinUse>()->Animate(-coin, 0.75f);
}

void CoinUse::SpawnFarm(int coin, Vec3 position) { SpawnFarmCoinBonus(-coin, position); }

void CoinUse::SpawnFarmCoinBonus(int coin, Vec3 position) {
  // The label grows with the zoom, so 0.5 gives a scale of 2. The inherited Farm member hides the
  // class, hence the qualified name.
  const float maxScale = 1 + 2 * game::Farm::instance->CameraZoom->Zoom01;
  Take("CoinUseFarm", position, true)->Get<CoinUse>()->Animate(coin, maxScale);
}

void CoinUse::Animate(int coins, float maxScale) {
  PlayerData().Gold += coins;
  Rise(coins > 0 ? fmt::format("+{}", coins) : std::to_string(coins), maxScale);
  PlaySound("sfx_use_coin");
}

void CoinUse::Some() {
  // Brings a tween still running on the board's coin label to its end before the base class acts.
  if (!Farm) tween::Complete(LevelUI::instance->labelCoin->Owner());
  SpendPopup::Some();
}

}  // namespace game
