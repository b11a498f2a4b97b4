/*
 * Saves the win first and only then plays the results, so leaving during the animation loses
 * nothing. OnEnable records the win, resets each line to zero and starts DoTheMagic, which counts
 * the lines up one after another, shows the goal icons and finally enables Continue. The board's
 * statistics feed both the record and the display. Turbo is shared by the waits, counts and icon
 * delays, and any press raises it.
 */
#include "level/form_level_completed.h"

#include <algorithm>
#include "board/board.h"
#include "core/game_utils.h"
#include "core/main.h"
#include "level/gold_nugget_found.h"
#include "level/level.h"
#include "level/level_ui.h"
#include "level/objective_completed.h"
#include "platform/input/input.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "services/rate_control.h"

namespace game {
namespace {

constexpr float kImpatientTurbo = 5;
constexpr float kIconSpacing = 124;

std::string AsNumber(float value) { return std::to_string(RoundToInt(value)); }
std::string AsTimeLeft(float value) { return GameUtils::SecondsToTimeTextWithOutLabels(static_cast<int>(value)); }
std::string AsCoins(float value) { return fmt::format("{} <sprite name=coin>", static_cast<int>(value)); }
std::string AsNuggets(float value) {
  return fmt::format("{} <sprite name=gold_nugget_small>", static_cast<int>(value));
}
// Minutes wrap at the hour: 125 seconds gives 2:05, and 3725 also gives 2:05.
std::string AsClock(float value) {
  const int seconds = static_cast<int>(value);
  return fmt::format("{}:{:02}", seconds / 60 % 60, seconds % 60);
}

void ShowLine(Text* label, bool shown) { label->Owner()->Parent()->SetActive(shown); }

// Lower is better. A best below 1 means that there is no record yet, so the first result is taken
// whatever it is.
void KeepBest(int& best, int result) {
  if (best < 1 || best > result) best = result;
}

}  // namespace

void formLevelCompleted::OnEnable() {
  RateControl::LogEvent();
  const bool water = Board::board->Info->Water;
  const bool timed = Board::board->Info->BoardMode == BoardMode::Timed;
  // Must be set before RecordWin, which looks up the order by it.
  CurrentLevel = PlayerData().CurrentOrder;
  RecordWin();

  labelTitle->Set(Format(Translate("levelcompleted"), CurrentLevel));
  labelOrderNumber->Set(std::to_string(CurrentLevel));
  labelWater->Owner()->SetActive(water);
  PanelWater->SetActive(water);
  PanelOrder->SetActive(!water);
  lbTime->Set(AsClock(0));
  lbMovements->Set(AsNumber(0));
  lbRemainingMovements->Set(AsNumber(0));
  lbRemainingTime->Set("00:00");
  lbLevelGold->Set(AsCoins(0));
  lbBonusGold->Set(AsNuggets(0));
  ShowLine(labelOrderNumber, !water);
  ShowLine(lbRemainingMovements, !timed);
  ShowLine(lbRemainingTime, timed);
  ShowLine(lbLevelGold, !water);
  ShowLine(lbBonusGold, !water);
  for (ObjectiveCompleted* icon : Objectives) icon->Hide();
  // Hidden and disabled until the counting ends, when DoTheMagic brings it back.
  btContinue->Owner()->Get<CanvasGroup>()->Alpha = 0;
  btContinue->Interactable = false;

  LevelUI::instance->FadeOutWaterSource(1);
  PlaySound("sfx-frame-show");
  PlaySound("sfx_level_won");
  StartRoutine(DoTheMagic());
}

// A water level has no order to complete and no goods to hand over, so for it only the save
// remains.
void formLevelCompleted::RecordWin() {
  LevelUI::instance->NeedResetGold = false;
  if (!Board::board->Info->Water) {
    const BoardStatistics& results = Board::board->Statistics;
    auto& order = PlayerData().OrderInfo(CurrentLevel);
    order.SetCompleted(true);
    // An order from the board pays its experience after each win.
    if (!Level::ReplayingOrder) order.CollectedXP = false;
    KeepBest(order.Movements, results.MovementsOnLevelCompleted);
    KeepBest(order.Time, results.TimeOnLevelCompleted);
    // In the same save as the win, so that quitting here cannot keep both the goods and the pay.
    Level::HandOverGoods();
  }
  Main::main->SaveNow();
}

void formLevelCompleted::OnUpdate() {
  if (input::AnyPressed() || input::MouseHeld()) Turbo = kImpatientTurbo;
}

// Each wait divides by Turbo as it begins, so a press shortens the waits that follow and not the
// one in progress.
Routine formLevelCompleted::DoTheMagic() {
  const BoardStatistics& results = Board::board->Statistics;
  co_await Seconds(2 / Turbo);
  co_await CountUp(lbTime, results.TimePlaying, AsClock);
  co_await Seconds(0.3f / Turbo);
  co_await CountUp(lbMovements, static_cast<float>(results.MovementsOnLevelCompleted), AsNumber);
  if (Board::board->Info->BoardMode == BoardMode::Timed) {
    // Time left may be below zero, and is then shown as none.
    co_await CountUp(lbRemainingTime, static_cast<float>(std::max(results.TimeLeftOnLevelCompleted, 0)), AsTimeLeft);
  } else {
    co_await CountUp(lbRemainingMovements, static_cast<float>(results.MovementsLeftOnLevelCompleted), AsNumber);
  }
  if (!Board::board->Info->Water) {
    co_await CountUp(lbLevelGold, static_cast<float>(results.Gold), AsCoins);
    // The statistic counts finds and not coins, so 3 finds are shown as 15.
    co_await CountUp(lbBonusGold, static_cast<float>(results.GoldNugget * GoldNuggetFound::kCoinsPerFind), AsNuggets);
    ShowGoalIcons();
  }
  tween::Fade(btContinue->Owner()->Get<CanvasGroup>(), 1, 0.5f);
  btContinue->Interactable = true;
  PlaySound("sfx-levelcompleted-goals");
}

// Takes 1 / Turbo seconds whatever the total: about 0.7 at the starting 1.4, and 0.2 at 5. Turbo
// is read again in each frame, so a press speeds up a count that is already running.
Routine formLevelCompleted::CountUp(Ref<Text> label, float total, Wording wording) {
  for (float share = 0; share < 1;) {
    // Capped at 1, so that the last text shows exactly the total.
    share = std::min(1.0f, share + DeltaTime() * Turbo);
    label->Set(wording(total * share));
    PlaySound("sfx-results-number-increase");
    co_await NextFrame();
  }
}

// The orders come first and then the board's own goals, until the icons run out. The count and the
// delay are passed by reference, so each icon shown takes the next place and starts a little
// later.
void formLevelCompleted::ShowGoalIcons() {
  const BoardObjectives& all = *Board::board->Objectives;
  int count = 0;
  float delay = 0.5f / Turbo;
  for (const BoardObjective& order : all.Orders) CheckObjective(count, delay, order);
  for (const BoardObjective* goal :
       {&all.EarthGoldNugget, &all.GoldTile, &all.Metal, &all.Rock, &all.Chain, &all.Earth, &all.Box, &all.Ice}) {
    CheckObjective(count, delay, *goal);
  }
  for (int index = 0; index < count; ++index) {
    // Centres the row on its parent. Two icons stand at -62 and 62, three at -124, 0 and 124.
    Objectives[index]->Owner()->SetAnchoredPosition({static_cast<float>(2 * index + 1 - count) / 2 * kIconSpacing, 0});
  }
}

void formLevelCompleted::CheckObjective(int& objectiveIndex, float& delay, const BoardObjective& goal) {
  ShowIcon(objectiveIndex, delay, Level::GoodOf(goal.spriteId), goal.Qtde);
}

void formLevelCompleted::CheckObjective(int& objectiveIndex, float& delay, const BoardAnimalItem& item) {
  // A chest goal has been met by now, so its picture is the open chest.
  ShowIcon(objectiveIndex, delay, item.Item == "chest_closed" ? "chest_opened" : item.Item, item.Qtde);
}

void formLevelCompleted::ShowIcon(int& objectiveIndex, float& delay, std::string_view picture, int total) {
  // A goal with no amount uses up neither a place nor any delay, so the row has no gaps.
  if (total <= 0 || objectiveIndex >= std::ssize(Objectives)) return;
  Objectives[objectiveIndex++]->Show(Main::main->GetSpriteFromAllAtlas(picture), delay, total);
  // The sound gets the same delay as its icon, before the delay moves on for the next.
  PlaySound("sfx_star", 1, 1, delay);
  delay += 0.3f / Turbo;
}

void formLevelCompleted::Continue() { LevelUI::instance->Level->BackToEditor(); }

}  // namespace game
