/*
 * Refreshes the moves or time readout each frame, then checks whether the attempt has run out.
 * Running out is not enough to end it: a visible dialog, a blocked interface, a piece in flight or
 * an unsettled board postpones the verdict to a later frame. That lets the last move's effects
 * still meet the goals, in which case no offer is made here.
 */
#include "level/level_ui.h"

#include <algorithm>
#include "board/board.h"
#include "core/dialogs.h"
#include "core/game_utils.h"
#include "core/main.h"
#include "platform/text/text.h"

namespace game {
namespace {

bool GoalsAreMet(Board& board) { return board.Objectives->Completed() && board.BoardAnimalsItems->Completed(); }

}  // namespace

void LevelUI::OnUpdate() {
  UpdateLimitLabels();
  CheckLimits();
}

void LevelUI::UpdateLimitLabels() {
  const Board& board = *Board::board;
  const bool timed = board.Info->BoardMode == BoardMode::Timed;
  TimeBar->SetActive(timed);
  MovesBar->SetActive(!timed);
  if (timed) {
    // Rounded, not cut: a limit of 60 with 12.4 played leaves 47.6 and shows 48. The clamp below
    // keeps an overrun at 0.
    const int left = RoundToInt(static_cast<float>(board.Info->TimeLimit) - board.Statistics.TimePlaying);
    TimeLeftLabel->Set(GameUtils::SecondsToTimeTextWithOutLabels(std::clamp(left, 0, 999999)));
  } else {
    MovementsLeftLabel->Set(std::to_string(board.Info->MovementsLimit - board.Statistics.Movements));
  }
}

void LevelUI::CheckLimits() {
  Board& board = *Board::board;
  if (!Playing || board.Status != BoardStatus::bsPlaying) return;
  if (board.HasMovementsAvailable() && board.HasTimeLeft()) return;
  // Input is blocked while a whirlwind that is paid for waits its turn.
  if (Dialogs::IsThereAnyVisible() || Main::main->IsUiBlocked()) return;
  if (CollectingObjetive() || !board.HasComeToRest() || GoalsAreMet(board)) return;
  // Cleared before the dialog opens, so the next frames return early and the offer is not
  // repeated.
  Playing = false;
  PlaySound("sfx_level_lost");
  Dialogs::ShowDialog(board.HasTimeLeft() ? formNoMovesLeft : formTimeOver, 0, ShowDialogEffect::Fade);
}

}  // namespace game
