/*
 * Runs the pieces that reach beyond one cell: water flowing from the source to the well, big rocks
 * made of a centre and eight parts, and imps that grow into other cells. CheckWater finds source
 * and well when first needed, then lets water advance in timed steps. The rock and imp methods go
 * over the whole board or list on each call.
 */
#include <algorithm>

#include "board/board.h"
#include "board/board_tab.h"
#include "core/game_utils.h"
#include "tokens/token.h"

namespace game {
namespace {

constexpr float kWaterStepSeconds = 0.15f;

// Where the pieces of a big rock lie around its centre, in the order of their kinds.
constexpr glm::ivec2 kRockPieces[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

bool HasPieceLeft(const BoardTab* centre) {
  // The kinds are compared by counting up from Bigrock_01, so the enum must list the eight pieces
  // without a gap and in the order of kRockPieces: {-1, -1} is Bigrock_01, {0, -1} the next.
  int kind = static_cast<int>(TipoToken::Bigrock_01);
  for (const glm::ivec2 offset : kRockPieces) {
    const BoardTab* cell = centre->Neighbour(offset.x, offset.y);
    // A missing neighbour counts as a piece left, so a centre on the grid's edge is not freed.
    if (!cell || cell->Kind() == static_cast<TipoToken>(kind++)) return true;
  }
  return false;
}

}  // namespace

void Board::FindSourceAndWell() {
  BoardTabWater = BoardTabinColunaLinha(1, Info->WaterSourceRow);
  const auto found =
      std::ranges::find_if(Tabs, [](const BoardTab* cell) { return cell->Kind() == TipoToken::WaterWell; });
  // Without a well BoardTabWaterWell is not set here, and BoardObjectives::Completed then asks for
  // no water.
  if (found == Tabs.end()) return;
  BoardTab* well = *found;
  BoardTabWaterWell = well;
  // The well's picture covers these too.
  for (BoardTab* cell : {well->Up(), well->Right(), well->UpRight()}) {
    if (!cell) continue;
    cell->FallBlockedTickCount = BoardTab::kNeverFalls;
    cell->Spawn = false;
    if (cell->Token) cell->Token->Extermina(false, false);
  }
}

void Board::CheckWater() {
  if (!isPlaying() || !Info->WaterSource) return;
  // The search is not repeated while BoardTabWater is set, so it has to be null again before
  // another board is searched.
  if (!BoardTabWater) FindSourceAndWell();
  if (BoardTabWater && !BoardTabWater->Water) BoardTabWater->ShowWater();
  CheckWaterTickCount += DeltaTime();
  // With frames of 0.04 s the fourth brings the count to 0.16, and the water takes a step.
  if (CheckWaterTickCount <= kWaterStepSeconds) return;
  CheckWaterTickCount = 0;
  for (BoardTab* cell : Tabs) cell->CheckWaterNeighbors();
}

bool Board::IsWaterSpreading() const {
  return std::ranges::any_of(Tabs, [](const BoardTab* cell) { return cell->WaterCanSpread(); });
}

void Board::UpdateBigRockBorders() {
  for (BoardTab* cell : Tabs) {
    if (cell->Token && cell->Token->PresoPattern() == TabObstacle::BigRock && !HasPieceLeft(cell))
      cell->FreeBigRockCentre();
  }
}

void Board::CresceImp() {
  // Shuffling and growing work on this separate list, so ImpList keeps its order and may change
  // meanwhile.
  std::vector<Token*> imps;
  for (Token* imp : ImpList) {
    if (imp->Anexasdoem() && !imp->Anexasdoem()->IsInvisibleOrLocked()) imps.push_back(imp);
  }
  // The cast drops the fraction, so calls at 12.3 and 12.9 share the seed 12.
  Random random(static_cast<std::uint64_t>(GameTime()));
  GameUtils::Shuffle(imps, random);
  for (Token* imp : imps) {
    // At most one imp grows per call; those that cannot are passed over until one does.
    if (imp->CheckGrowImp()) return;
  }
}

bool Board::BoardTokenInColunaLinhaGrowImp(int column, int row) {
  Token* token = BoardTokenInColunaLinha(column, row);
  return token && token->GrowImp();
}

void Board::GlowGoldenTile() {
  for (BoardTab* cell : Tabs) cell->GlowGoldTile();
}

}  // namespace game
