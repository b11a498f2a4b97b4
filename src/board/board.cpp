/*
 * Runs the board's frame-by-frame side: OnUpdate advances the timers, then the player's input, the
 * imps, the clocks, the hints and the test for a finished level. Falls and matches run apart from
 * this, in the routine that OnEnable starts, and the two sides meet in shared state such as
 * Status, Tabs and ParadoTickCount. The lookups at the end turn a column and row, or a point on
 * the screen, into a cell or token, and answer null outside the grid.
 */
#include "board/board.h"

#include "board/board_save_load.h"
#include "board/board_tab.h"
#include "core/dialogs.h"
#include "core/main.h"
#include "level/hint_arrow.h"
#include "level/level_ui.h"
#include "level/power_up_unlocked.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "tokens/token.h"

namespace game {
namespace {

constexpr float kMultiplierSeconds = 3;
constexpr float kGlowPeriod = 15;
constexpr int kGoldTilesToGlow = 5;
// The board counts as still after this many seconds without a movement.
constexpr float kStillSeconds = 0.2f;
// Imps stop growing at this many for each free token.
constexpr float kImpShare = 0.7f;

}  // namespace

// These pointers are fixed for the board's life, so a level changes by writing into the records,
// as NewBoard does, and not by pointing elsewhere.
Board::Board()
    : Info(&BoardSaveLoad::Instance().Info),
      Configuration(&BoardSaveLoad::Instance().Configuration),
      Objectives(&BoardSaveLoad::Instance().Objetives),
      BoardAnimalsItems(&BoardSaveLoad::Instance().LevelItems) {
  // The level screen is off until its first level, and is handed that level through this.
  board = this;
}

void Board::OnCreate() {
  board = this;
  BoardStatistics::CoinsAnimating = 0;
}

// In the editor this loads the background and stops there, so the routine for falls and matches is
// not started.
void Board::OnEnable() {
  if (EditorMode) return LoadBackground();
  ResetKeyLocks();
  StartRoutine(CheckQuedasCombinacoes());
}

void Board::OnUpdate() {
  if (Tabs.empty()) return;
  if (BoardTabWaterWell && BoardTabWaterWell->Water && isPlaying()) BoardTabWaterWell->FillWellWithWater();
  CheckWater();
  // The flag shows or hides the source in each frame. Row 0 puts it at y 960, and each further row
  // lowers it by one cell size.
  Object* source = WaterSourceSprite->Owner()->SetActive(Info->WaterSource);
  if (Info->WaterSource)
    source->SetLocalPosition({45, WaterSourceSpriteY - static_cast<float>(Info->WaterSourceRow * kBoardCellSize), 0});
  UpdateTimers();
  if (EditorMode) FocusTabUnderPointer();
  if (isPlaying()) UpdatePlay();
}

void Board::UpdateTimers() {
  for (float* timer : {&LastMovementTickCount, &ParadoTickCount, &BonusMultiplierTickCount, &LastPowerUpTickCount}) {
    *timer += DeltaTime();
  }
  const BoardObjective& gold = Objectives->GoldTile;
  // With 12 gold tiles asked for and 7 done, 5 are left and the glow timer starts to run; with 6
  // left it stands still.
  if (gold.Exists() && gold.Qtde - gold.QtdeCompleted <= kGoldTilesToGlow) {
    GlowGoldTileTickCount += DeltaTime();
    if (GlowGoldTileTickCount > kGlowPeriod) {
      GlowGoldenTile();
      GlowGoldTileTickCount = 0;
    }
  }
  if (BonusMultiplierTickCount > kMultiplierSeconds) {
    Statistics.BonusMultiplier = 1;
    BonusMultiplierTickCount = 0;
  }
}

void Board::UpdatePlay() {
  LastSpawnTickCount += DeltaTime();
  if (Main::main->isCheatEnabled() && input::KeyPressed("S")) FazShuffle(0, Vec3(0));
  CheckFingers();
  // With 10 free tokens the limit is 7: a sixth imp still lets them grow, a seventh does not. The
  // countdown is refilled before the growth, so the next one needs new moves.
  if (MovementsToGrowImp <= 0 && ParadoTickCount >= kStillSeconds &&
      static_cast<float>(ImpList.size()) < kImpShare * static_cast<float>(TotalTokensLivres)) {
    MovementsToGrowImp = MovementosToGrowImp;
    CresceImp();
  }
  const bool playersTurn = Status == BoardStatus::bsPlaying && !Main::main->IsUiBlocked();
  if (playersTurn && !Dialogs::IsThereAnyVisible() && !LevelInterface->LevelStartCanvasGroup->Owner()->ActiveSelf()) {
    UpdateClocks();
  }
  // False means that the search for moves is due while something is still busy. The test for
  // completion and the finish then wait for a later frame.
  if (!CheckHintAndMoves()) return;
  if (Status == BoardStatus::bsPlaying && !Main::main->IsUiBlocked() && Objectives->Completed() &&
      BoardAnimalsItems->Completed() && !LevelInterface->formPowerUpUnlocked->Owner()->ActiveSelf()) {
    // Changing the status first makes the condition above fail from now on, so the events start
    // once.
    Status = BoardStatus::bsCompletedWaitFinish;
    JustCompletedEvents();
  }
  if (Status == BoardStatus::bsCompletedWaitFinish) FinishWhenCalm();
}

void Board::UpdateClocks() {
  if (!LevelInterface->HintArrow->Owner()->ActiveSelf()) HintTickCount += DeltaTime();
  // Stillness of 0.2 seconds or less sets this back to 0, so it measures one unbroken calm.
  CheckNoMoreMoves = ParadoTickCount <= kStillSeconds ? 0 : CheckNoMoreMoves + DeltaTime();
  if (Info->BuyingTime) return;
  // The level's time starts with the first counted move. The second clock runs from the start, and
  // CheckHintAndMoves uses it to leave the first seconds alone.
  if (Statistics.Movements > 0) Statistics.TimePlaying += DeltaTime();
  Statistics.TimePlayingEvenWithoutMoves += DeltaTime();
}

// The imp countdown runs while there are imps, and UpdatePlay acts on it at 0 or below. With a
// limit of 20 moves, a call at 20 adds nothing to Movements.
void Board::FezMovimentoValido() {
  if (!ImpList.empty()) --MovementsToGrowImp;
  // Two fingers can finish two swaps on the last move.
  if (HasMovementsAvailable()) ++Statistics.Movements;
}

bool Board::HasMovementsAvailable() const {
  return Info->BoardMode != BoardMode::MovesLimited || Statistics.Movements < Info->MovementsLimit;
}

bool Board::HasTimeLeft() const {
  return Info->BoardMode != BoardMode::Timed || Statistics.TimePlaying < static_cast<float>(Info->TimeLimit);
}

bool Board::IsReplayingLevel() const { return PlayerData().CurrentOrderInfo().Completed(); }

BoardTab* Board::BoardTabinColunaLinha(int column, int row) const {
  if (Tabs.empty() || column < 0 || column >= kBoardColumns || row < 0 || row >= kBoardRows) return nullptr;
  // The index relies on the order in which MakeGrid adds the cells: column 2, row 3 is at 2 *
  // kBoardRows + 3.
  return Tabs[column * kBoardRows + row];
}

Token* Board::BoardTokenInColunaLinha(int column, int row) const {
  const BoardTab* cell = BoardTabinColunaLinha(column, row);
  return cell && !cell->IsInvisibleOrLocked() ? cell->Token.Get() : nullptr;
}

// Unlike BoardTokenInColunaLinha, this does not rule out hidden or locked cells.
bool Board::CheckTipoTokenInColunaLinha(int column, int row, TipoToken kind) const {
  const BoardTab* cell = BoardTabinColunaLinha(column, row);
  return cell && cell->Token && cell->Kind() == kind;
}

BoardTab* Board::TabAtScreen(Vec2 screenPoint) const {
  if (Tabs.empty()) return nullptr;
  const Vec3 point = Owner()->ToLocal(BoardCamera->ScreenToWorld(screenPoint));
  // The distance from the first cell, counted in cells. Rounding picks the nearest one, and y is
  // negated because rows count downwards: 1.4 cells right and 2.6 down is column 1, row 3.
  const Vec3 cells = (point - Tabs.front()->Owner()->LocalPosition()) / static_cast<float>(kBoardCellSize);
  return BoardTabinColunaLinha(RoundToInt(cells.x), RoundToInt(-cells.y));
}

Token* Board::RandomToken() const { return Token::RandomToken(); }

// Goes through the viewport, which both cameras share, so the result appears at the same place on
// the screen.
Vec3 Board::InterfaceToBoardPos(Vec3 point) const {
  return BoardCamera->ViewportToWorld(InterfaceCamera->WorldToViewport(point));
}

Vec3 Board::BoardToInterfacePos(Vec3 point) const {
  return InterfaceCamera->ViewportToWorld(BoardCamera->WorldToViewport(point));
}

}  // namespace game
