/*
 * Finds possible swaps, points at them and notices when none is left. UpdatePlay calls
 * CheckHintAndMoves, which uses ShowHint both for the timed hint and for the silent test; ShowHint
 * has FindValidMoviments fill ValidMovimentList and falls back on a board power-up. When both
 * fail, the board is shuffled and a message appears. The tests for stillness keep a search from
 * judging a board that is still changing.
 */
#include <algorithm>

#include "board/board.h"
#include "board/board_tab.h"
#include "core/main.h"
#include "level/hint_arrow.h"
#include "level/level_ui.h"
#include "platform/animation/animator.h"
#include "platform/text/text.h"
#include "platform/text/text_animation.h"
#include "tokens/level_power_up_bar.h"
#include "tokens/token.h"

namespace game {
namespace {

using Step = glm::ivec2;

constexpr float kHintSeconds = 10;
// The swap that the first level's help explains.
constexpr Step kHelpCell{9, 4};

struct Move {
  HintArrowDirection Direction;
  Step Ahead;
};
// Steps are column and row. Rows count downwards, so up is -1.
constexpr Move kMoves[] = {{HintArrowDirection::Right, {1, 0}},
                           {HintArrowDirection::Left, {-1, 0}},
                           {HintArrowDirection::Up, {0, -1}},
                           {HintArrowDirection::Down, {0, 1}}};

// The pairs of cells that make a line with a token that has moved one step: straight on, and three ways across.
std::array<std::array<Step, 2>, 4> LinesAfter(Step ahead) {
  // Swapping the two numbers turns the step across: a move of {1, 0} has the side {0, 1}. Its
  // pairs are then two cells on, two below, one on each side, and two above. Straight back is left
  // out, because the neighbour lands there.
  const Step side{ahead.y, ahead.x};
  return {{{ahead, 2 * ahead}, {side, 2 * side}, {-side, side}, {-side, -2 * side}}};
}

}  // namespace

bool Board::TemAlgoLivraParaMover(const Token* token) const {
  return token && token->Info.PodeCair && !token->Info.NaoPodeSelecionar && token->PresoPattern() == TabObstacle::None;
}

// Tries swaps without moving anything: it asks whether the token would match the pairs around its
// new place. A swap that makes several lines is listed once for each.
void Board::FindValidMoviments() {
  ValidMovimentList.clear();
  const auto tokenAt = [this](Step place) { return BoardTokenInColunaLinha(place.x, place.y); };
  for (BoardTab* cell : Tabs) {
    const Step from{cell->Coluna, cell->Linha};
    const Token* token = tokenAt(from);
    if (!token || !token->PodeFocar(true)) continue;
    for (const auto& [direction, ahead] : kMoves) {
      const Step to = from + ahead;
      const Token* neighbour = tokenAt(to);
      if (!TemAlgoLivraParaMover(neighbour)) continue;
      for (const auto& [first, second] : LinesAfter(ahead)) {
        // For a line straight on along a row the neighbour need not pass PodeFocar; for the other
        // lines it must.
        const bool alongRow = first == ahead && ahead.y == 0;
        if ((alongRow || neighbour->PodeFocar(true)) &&
            token->CombinaCom(std::array{tokenAt(to + first), tokenAt(to + second)})) {
          ValidMovimentList.emplace_back(cell, cell->Neighbour(ahead.x, ahead.y), direction);
        }
      }
    }
  }
  // Swaps with equal counts keep the order of the cells, so the same board gives the same hint.
  std::ranges::stable_sort(ValidMovimentList, std::greater(), &ValidMoviment::QtdeMatch);
}

// Takes the first usable power-up in the order of the cells and shows the arrow at once, also when
// ShowHint was asked only to check.
bool Board::PointAtPowerUp() {
  for (const BoardTab* cell : Tabs) {
    if (cell->IsInvisibleOrLocked() || !IsPowerUp(cell->Kind()) || !cell->Token->PodeFocar(true)) continue;
    Animator* arrow = LevelInterface->HintArrowPowerUp;
    arrow->Owner()->SetPosition(cell->Token->Owner()->Position())->SetActive(true);
    arrow->SetTrigger("Show");
    return true;
  }
  return false;
}

bool Board::ShowHint(bool onlyCheck) {
  // Reading the flag also clears it, so the help's swap is shown once, without a search. It points
  // from column 9, row 4 to the right.
  if (std::exchange(ShowingHelpSwapMode, false)) {
    LevelInterface->HintArrow->Show(HintArrowDirection::Right,
                                    BoardTabinColunaLinha(kHelpCell.x, kHelpCell.y)->Owner()->Position());
    return true;
  }
  FindValidMoviments();
  if (ValidMovimentList.empty()) return PointAtPowerUp();
  const ValidMoviment& best = ValidMovimentList.front();
  if (!onlyCheck) LevelInterface->HintArrow->Show(best.HintArrowDirection, best.Origem->Owner()->Position());
  return true;
}

void Board::SomeHintArrows() {
  if (LevelInterface && LevelInterface->HintArrowPowerUp->Owner()->ActiveSelf())
    LevelInterface->HintArrowPowerUp->SetTrigger("Hide");
}

bool Board::EstaTudoRealmenteParado() const {
  if (LevelPowerUpBar::instance && LevelPowerUpBar::instance->UsingPowerUp) return false;
  return std::ranges::none_of(Tabs, [](const BoardTab* cell) {
    const Token* token = cell->IsInvisibleOrLocked() ? nullptr : cell->Token.Get();
    // Info.PodeCair belongs to the kind, PodeCair() to this moment. A token that is able to fall
    // and not held, yet cannot fall now, is busy.
    return token && token->Info.PodeCair && token->PresoPattern() == TabObstacle::None && !token->PodeCair();
  });
}

bool Board::HasComeToRest() const {
  // A token that has landed is matched by the next tick.
  constexpr float kLandedSeconds = 0.3f;
  // After a shuffle for want of moves ParadoTickCount starts at -5, so it takes over 5.3 seconds
  // to pass this test.
  if (LastMovementTickCount <= 1 || LastSpawnTickCount <= 1 || ParadoTickCount <= kLandedSeconds) return false;
  // A cell stays shut for longer than the blast that began on it, or the obstacle that breaks on it.
  const bool breaking = std::ranges::any_of(Tabs, [](const BoardTab* cell) { return cell->FallBlockedTickCount > 0; });
  return !breaking && !FazendoShuffle && EstaTudoRealmenteParado() && !IsWaterSpreading();
}

bool Board::CheckHintAndMoves() {
  if (HintTickCount > kHintSeconds && PlayerData().ShowHint) {
    ShowHint(false);
    HintTickCount = 0;
  }
  // True here means that no search is due, and the frame goes on. The 5 seconds keep the search
  // away from the start of a level.
  if (CheckNoMoreMoves <= 2 || ParadoTickCount <= 0.5f || FazendoShuffle || Statistics.TimePlayingEvenWithoutMoves <= 5)
    return true;
  if (!EstaTudoRealmenteParado()) {
    // This also makes UpdateClocks set CheckNoMoreMoves back to 0, so both waits begin again.
    ParadoTickCount = 0;
    return false;
  }
  if (!ShowHint(true)) {
    FazShuffle(0, Vec3(0));
    StartRoutine(AnnounceNoValidMoves());
    // Covers the 4 + 1 seconds of the message: the next search needs more than 0.5, and so at
    // least 5.5 seconds.
    ParadoTickCount = -5;
  }
  // Without this the whole search would run again in the next frame.
  CheckNoMoreMoves = 0;
  return true;
}

// EndSequences can stop this before its last line, which is why it hides the label itself.
Routine Board::AnnounceNoValidMoves() {
  PlaySound("sfx_power_tornado");
  const Ref<TextAnimation> letters = LevelInterface->labelNoValidMoves->Owner()->SetActive(true)->Get<TextAnimation>();
  letters->Play(0);
  co_await Seconds(4);
  letters->Play(1);
  co_await Seconds(1);
  HideNoValidMoves();
}

void Board::HideNoValidMoves() {
  // The editor has no level screen, so there is no label to hide.
  if (LevelInterface) LevelInterface->labelNoValidMoves->Owner()->SetActive(false);
}

}  // namespace game
