/*
 * Sends a copy of a goal's picture from a board piece to the goal's row along a curve. The piece
 * is held in QtdeCompletedAnimating during the flight, and Kill moves it to QtdeCompleted on
 * landing, so the two counts together stay right throughout.
 */
#include "level/objective_sprite_effect.h"

#include "board/board.h"
#include "board/board_tab.h"
#include "level/level_goal.h"
#include "platform/ui/image.h"

namespace game {
namespace {

// How far above the straight way the curve is pulled.
constexpr Vec3 kArc{60, 170, 0};

}  // namespace

void ObjectiveSpriteEffect::Spawn(BoardTab* tab, LevelGoal* goal) {
  if (!goal || !goal->BoardObjective()) return;
  const Vec3 position = Board::board->BoardToInterfacePos(tab->Owner()->Position());
  Launch("ObjectiveSpriteEffect", position)->Get<ObjectiveSpriteEffect>()->PlayAnim(goal);
}

void ObjectiveSpriteEffect::PlayAnim(LevelGoal* goal) {
  Goal = goal;
  Picture->Sprite = goal->TokenImage->Sprite;
  Picture->Color = kWhite;
  origin_ = Owner()->Position();
  ++goal->BoardObjective()->QtdeCompletedAnimating;

  // In a flight of 1.2 seconds the shrink runs from 0.2 to 1.2 and ends on landing. The fade
  // starts at 0.7 and is about half done by then.
  const float seconds = RandomFloat(1, 1.5f);
  tween::Fade(Picture, 0, 1).SetDelay(seconds - 0.5f);
  tween::Scale(Owner(), 0, 1).SetDelay(seconds - 1).SetEase(Ease::InBack);
  tween::Value(
      this, [] { return 0.0f; }, [this](float progress) { MoveAlong(progress); }, 1, seconds)
      .SetEase(Ease::InOutSine)
      .OnComplete({this, &ObjectiveSpriteEffect::Kill});
}

void ObjectiveSpriteEffect::MoveAlong(float progress) {
  // The row may be moving up.
  if (Goal) destination_ = Goal->TokenImage->Owner()->Position();
  const Vec3 bend = (origin_ + destination_) / 2.0f + kArc;
  // Mixing two mixes gives a quadratic curve. Halfway along, it is off the straight line by half
  // of kArc, which is 30 across and 85 up.
  Owner()->SetPosition(glm::mix(glm::mix(origin_, bend, progress), glm::mix(bend, destination_, progress), progress));
}

void ObjectiveSpriteEffect::Kill() {
  if (BoardObjective* goal = Goal ? Goal->BoardObjective() : nullptr) {
    ++goal->QtdeCompleted;
    --goal->QtdeCompletedAnimating;
  }
  Despawn();
}

}  // namespace game
