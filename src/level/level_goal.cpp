/*
 * Runs one row of the goals panel, from hidden, through its entrance and its count, to the coin
 * bonus and its exit. ShowEffect starts the entrance, and OnUpdate counts up until the goal reads
 * completed, then starts the exit. Both animations move the same picture and bar, so the entrance
 * is stopped before the exit begins. The exit ends by handing the row to LevelGoals, which takes
 * it off its list.
 */
#include "level/level_goal.h"

#include <algorithm>
#include "board/board.h"
#include "core/main.h"
#include "level/coin_bonus.h"
#include "level/level_goals.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace game {
namespace {

// How far below its place the picture hides.
constexpr float kPictureDrop = 200;
// The piece covers the start of a customer's bar.
constexpr float kCoveredShare = 0.33f;

}  // namespace

// The resting height and full width are read here, before an animation has changed them. Both
// animations measure from these values.
void LevelGoal::OnCreate() {
  Group->Alpha = 0;
  pictureRestY_ = ItemCustomerImage->Owner()->AnchoredPosition().y;
  barWidth_ = GoalBar->Owner()->Size().x;
}

// With a customer sprite, the row shows the customer and, beside it, the piece and the customer's
// bar. Without one, the main picture is the piece itself and the other bar is used. Null only
// clears the pointer and leaves the pictures as they were.
void LevelGoal::SetBoardObjective(game::BoardObjective* objective) {
  objective_ = objective;
  if (!objective) return;
  const bool customer = !objective->CustomerSpriteId.empty();
  type_ = customer ? LevelGoalType::Customer : LevelGoalType::Other;
  TokenImage->Sprite = Main::main->GetTokenSprite(objective->spriteId);
  ItemCustomerImage->Sprite = customer ? Main::main->GetTokenSprite(objective->CustomerSpriteId) : TokenImage->Sprite;
  TokenImage->Owner()->Parent()->SetActive(customer);
  GoalBar->Owner()->SetActive(customer);
  GoalBarLevelItem->Owner()->SetActive(!customer);
}

bool LevelGoal::IsActiveNow() const { return Group->Alpha > 0; }

bool LevelGoal::IsAnimalItemOrBucket() const {
  return objective_ &&
         (objective_->spriteId.starts_with("item_") || objective_->spriteId.find("bucket") != std::string::npos);
}

Text* LevelGoal::Progress() const { return type_ == LevelGoalType::Customer ? labelProgress : labelProgressLevelItem; }

void LevelGoal::ResizeGoalBar(float width, float seconds, Ease ease) {
  Object* bar = GoalBar->Owner();
  // A resize still running from the entrance would otherwise pull against the one that empties the
  // bar.
  tween::Kill(bar);
  const auto resize = [bar](float value) { bar->SetSize({value, bar->Size().y}); };
  tween::Value(
      bar, [bar] { return bar->Size().x; }, resize, width, seconds)
      .SetEase(ease);
}

// A completed row must not come back into view. A repeated call restarts the entrance instead of
// running two at once.
void LevelGoal::ShowEffect(bool fadeIn) {
  if (Completed) return;
  showing_.Stop();
  showing_ = StartRoutine(AnimateShowEffect(fadeIn));
}

Routine LevelGoal::AnimateShowEffect(bool fadeIn) {
  ItemCustomerImage->Owner()->SetAnchoredPosition(
      {ItemCustomerImage->Owner()->AnchoredPosition().x, pictureRestY_ - kPictureDrop});
  GoalBar->Owner()->SetSize({0, GoalBar->Owner()->Size().y});
  GoalBarLevelItem->Alpha = 0;
  TokenImage->Color = WithAlpha(kWhite, 0);
  Progress()->Color.a = 0;
  co_await NextFrame();
  while (Main::main->IsUiBlocked()) co_await NextFrame();

  // fadeIn counts only the first time a row is seen. The group then takes a second to fade in
  // before its parts move; otherwise it appears at once.
  const bool firstSight = !Visible;
  Visible = true;
  if (firstSight && fadeIn) {
    tween::Fade(Group, 1, 1);
    co_await Seconds(1);
  } else {
    Group->Alpha = 1;
  }
  tween::AnchoredMoveY(ItemCustomerImage->Owner(), pictureRestY_, 2).SetEase(Ease::OutSine);
  tween::Fade(TokenImage, 1, 2);
  tween::Fade(Progress(), 1, 2);
  ResizeGoalBar(barWidth_, 2, Ease::OutBounce);
  tween::Fade(GoalBarLevelItem, 1, 2);
}

void LevelGoal::OnUpdate() {
  if (!objective_) return;
  // A single piece takes two seconds to count from 0 to 1, while from two on the count runs at
  // eight a second.
  const float countsPerSecond = objective_->QtdeCompleted >= 2 ? 8 : 0.5f;
  CurrentValue = std::min(CurrentValue + DeltaTime() * countsPerSecond, static_cast<float>(objective_->QtdeCompleted));
  // The lower limit of 1 avoids dividing by zero. At 3 of 6 the share is 0.5, so the customer's
  // bar fills to 0.33 + 0.5 * 0.67 = 0.665 and the other bar to 0.5.
  const float share = Clamp01(CurrentValue / static_cast<float>(std::max(objective_->Qtde, 1)));
  FillBar->FillAmount = kCoveredShare + share * (1 - kCoveredShare);
  FillBarLevelItem->FillAmount = share;
  Progress()->Set(fmt::format("{}/{}", RoundToInt(CurrentValue), objective_->Qtde));

  // This asks the goal, not the shown count, so the row can start to leave while the number is
  // still climbing. Completed is set first because updates go on during the exit, and the bonus
  // must be paid once.
  if (Completed || !objective_->Completed()) return;
  Completed = true;
  showing_.Stop();
  StartRoutine(AnimateHideEffect());
  CoinBonus::Spawn(static_cast<float>(objective_->GoldBonus()), TokenImage->Owner()->Position());
}

// The mark has a second to itself, the parts leave during the next, and the group fades in the
// last half second, so the row goes after 2.5 seconds.
Routine LevelGoal::AnimateHideEffect() {
  PlaySound("sfx_taskcompleted");
  tween::Kill(Progress());
  tween::Fade(Progress(), 0, 0.5f);
  Object* mark = (type_ == LevelGoalType::Customer ? labelCompleted : labelCompletedLevelItem)->Owner();
  tween::Scale(mark->SetScale(0)->SetActive(true), 1, 0.4f).SetEase(Ease::OutBack);
  co_await Seconds(1);

  tween::Fade(TokenImage, 0, 0.5f);
  tween::AnchoredMoveY(ItemCustomerImage->Owner(), pictureRestY_ - kPictureDrop, 1).SetEase(Ease::InSine);
  ResizeGoalBar(0, 1, Ease::InBack);
  tween::Fade(GoalBarLevelItem, 0, 1);
  co_await Seconds(1);

  // From here OnUpdate does nothing, GetGoal no longer finds the row by its goal, and an item that
  // lands late adds no count.
  objective_ = nullptr;
  tween::Fade(Group, 0, 0.5f);
  co_await Seconds(0.5f);
  Owner()->GetInParents<LevelGoals>()->HideLevelGoalAndMoveOthersUp(this);
}

}  // namespace game
