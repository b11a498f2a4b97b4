/*
 * Launches a find from a board tab to the coin counter and pays for it on arrival. Both spawners
 * go through Find, which counts the find and places the object, and then Animate, whose flight
 * ends in Completed.
 */
#include "level/gold_nugget_found.h"

#include "board/board.h"
#include "board/board_tab.h"
#include "core/main.h"
#include "platform/text/text.h"

namespace game {

void GoldNuggetFound::Spawn(BoardTab* origin, int goldValue, float delay) {
  Find("GoldNuggetFound", origin)->Animate(goldValue, delay, true);
}

void GoldNuggetFound::SpawnGoldenCoin(BoardTab* origin) {
  Find("GoldenCoinFound", origin)->Animate(kCoinsPerFind, 0, false);
}

GoldNuggetFound* GoldNuggetFound::Find(std::string_view templateName, BoardTab* origin) {
  ++Board::board->Statistics.GoldNugget;
  return Launch(templateName, Board::board->BoardToInterfacePos(origin->Owner()->Position()))->Get<GoldNuggetFound>();
}

void GoldNuggetFound::Animate(int goldValue, float delay, bool fullScaleUp) {
  GoldValue = goldValue;
  labelValue->Set(fmt::format("+{}", goldValue));
  labelValue->Color.a = 1;
  PlaySound("sfx_gold");
  // A nugget grows from nothing, while a golden coin starts at full size and only swells to 1.1.
  Owner()->SetScale(fullScaleUp ? 0.0f : 1.0f);
  tween::Scale(Owner(), 1.1f, 1).SetDelay(delay).SetEase(Ease::OutBounce);
  tween::Scale(Owner(), 0, 0.5f).SetDelay(delay + 2).SetEase(Ease::InBack);
  tween::Fade(labelValue, 0, 0.5f).SetDelay(delay + 2);
  // Leaves at delay + 0.5 and lands at delay + 2.5, just as the shrinking ends.
  FlyToCoinCounter(2).SetDelay(delay + 0.5f).OnComplete({this, &GoldNuggetFound::Completed});
}

void GoldNuggetFound::Completed() {
  PlayerData().Gold += GoldValue;
  Board::board->Statistics.CoinsToResetIfRestartLevel += GoldValue;
  PlaySound("sfx-coins");
  Despawn();
}

}  // namespace game
