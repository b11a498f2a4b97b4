/*
 * Plays a level as a polling loop that looks at the board every 0.05 seconds, clears any dialog
 * first, and moves only when the board is at rest. ChooseMove picks the move and ReadHint stands
 * in when it finds none. Two clocks guard the loop, one since the last move and one since the
 * start.
 */
#include "autoplay/level_player.h"

#include "autoplay/hinted_move.h"
#include "board/board.h"
#include "board/board_tab.h"
#include "core/dialog.h"
#include "core/dialogs.h"
#include "level/form_level_completed.h"
#include "level/level_ui.h"

namespace game {
namespace {

constexpr double kSecondsPerMove = 1.5;
// So long without a move means a board that never settles, or that shuffles without end.
constexpr double kPatienceSeconds = 90;
constexpr double kLongestLevelSeconds = 3600;

bool IsWon() { return LevelUI::instance->formLevelCompleted->IsLive(); }

bool IsLost() { return LevelUI::instance->formNoMovesLeft->IsLive() || LevelUI::instance->formTimeOver->IsLive(); }

void ReadHelp(Session& session) {
  // One button at most is pressed for each call, in this order of preference. If none is in reach,
  // the call just waits and the caller's loop tries again.
  for (const char* name : {"btKeepHelp", "btHelp", "btOk"}) {
    const Object* button = session.Find(name);
    if (button && session.CanReach(button)) {
      session.Tap(session.PointOf(button));
      break;
    }
  }
  session.Wait(0.6f);
}

bool IsWaitingForMove(const Board& board) {
  return board.Status == BoardStatus::bsPlaying && board.ParadoTickCount > 0.25f && board.HasMovementsAvailable() &&
         board.HasTimeLeft() && board.EstaTudoRealmenteParado() && !board.IsWaterSpreading() && !board.FazendoShuffle;
}

void Make(Session& session, Move move) {
  const auto point = [&](Place place) {
    return session.PointOf(Board::board->BoardTabinColunaLinha(place.x, place.y)->Owner());
  };
  // A move from a place to itself stands for two taps on the same piece rather than a swap.
  if (move.From != move.To) return session.Drag(point(move.From), point(move.To), 0.1f);
  session.Tap(point(move.From));
  session.Tap(point(move.From));
}

}  // namespace

LevelOutcome PlayLevel(Session& session, Random& random) {
  const double start = session.PlayedSeconds();
  // Starting here makes the first move wait its 1.5 seconds too. Reading help does not reset it,
  // so a dialog that never closes also runs out of patience.
  double lastMove = start;
  while (!IsWon() && !IsLost()) {
    const double now = session.PlayedSeconds();
    if (now - lastMove > kPatienceSeconds) throw Stuck("the board allows no move");
    if (now - start > kLongestLevelSeconds) throw Stuck("the level does not end");
    session.Wait(0.05f);
    if (Dialogs::IsThereAnyVisible()) {
      ReadHelp(session);
      continue;
    }
    if (now - lastMove < kSecondsPerMove || !IsWaitingForMove(*Board::board)) continue;
    const BoardView view(*Board::board);
    // The last pieces are on their way to the panel.
    if (view.WantedColours.empty() && !view.WantsItems && !view.WantsNuggets && !Board::board->Info->WaterSource)
      continue;
    std::optional<Move> move = ChooseMove(view, random);
    if (!move) move = ReadHint(session);
    if (move) {
      // The time is read afresh because watching the hint arrow lets the game run on for up to
      // about a second.
      lastMove = session.PlayedSeconds();
      Make(session, *move);
    }
  }
  const BoardStatistics& statistics = Board::board->Statistics;
  return {IsWon(), statistics.Movements,
          IsWon() ? static_cast<float>(statistics.TimeOnLevelCompleted) : statistics.TimePlaying};
}

}  // namespace game
