/*
 * Spawn credits the points at once and shows a pop-up, so the scores do not depend on the
 * animation. The labels spring up and fade while the whole object moves, and the end of that move
 * returns it to the pool.
 */
#include "tokens/score_effect.h"

#include <fmt/format.h>

#include "board/board.h"
#include "core/main.h"
#include "platform/text/text.h"
#include "tokens/board_effect.h"

namespace game {

void ScoreEffect::Spawn(float score, Vec3 position, float multiplier, bool onBoardLayer) {
  Object* popUp = SpawnOnBoard("prefab_score", position);
  if (!onBoardLayer) popUp->SetLayer(LayerNamed("UIGlobal"));
  popUp->Get<ScoreEffect>()->Animate(static_cast<int>(score), multiplier);
  // Cut to a whole number after multiplying: 30 at 1.25 makes 37.5, so 37 is credited.
  const int points = static_cast<int>(multiplier * score);
  PlayerData().Score += static_cast<float>(points);
  Board::board->Statistics.Score += points;
}

void ScoreEffect::Animate(int score, float bonusMultiplier) {
  label->Set(fmt::format("+{:.7g}", static_cast<float>(score) * bonusMultiplier));
  labelMultiplier->Set(fmt::format("x {:.7g}", bonusMultiplier));
  labelMultiplier->Owner()->SetActive(bonusMultiplier > 1);
  for (Text* text : {label, labelMultiplier}) {
    // A reused label still has the alpha of 0 its last fade left.
    text->Color.a = 1;
    tween::Scale(text->Owner()->SetScale({0, 0, 1}), 1, 0.5f).SetDelay(0.1f).SetEase(Ease::OutBack);
    // The fade is over at 0.7 + 0.8 = 1.5 seconds, before the two-second move ends and despawns
    // the object.
    tween::Fade(text, 0, 0.8f).SetDelay(0.7f);
  }
  tween::LocalMoveY(Owner(), -50, 2).SetRelative().OnComplete({this, &ScoreEffect::Some});
}

void ScoreEffect::Some() { BoardItems()->Despawn(Owner()); }

}  // namespace game
