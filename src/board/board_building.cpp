/*
 * Builds, fills, counts and clears the grid. MakeGrid clears the old board and spawns hidden
 * cells; once a level is loaded into them, StartBoard makes it ready for play. Clear returns
 * tokens first and cells last, with EndSequences in between to stop what still runs on them.
 */
#include <algorithm>

#include "board/board.h"
#include "board/board_tab.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "tokens/level_power_up_bar.h"
#include "tokens/token.h"

namespace game {
namespace {

// Ties a kind to the field of BoardInfo that holds its total, so CalculateTotals can fill them all
// in one loop.
struct KindTotal {
  TipoToken Kind;
  int BoardInfo::*Total;
};
constexpr KindTotal kKindTotals[] = {
    {TipoToken::Earth, &BoardInfo::TotalEarth},
    {TipoToken::EarthGoldNugget, &BoardInfo::TotalEarthGoldNugget},
    {TipoToken::EarthTNTBarrel, &BoardInfo::TotalEarthTNTBarrel},
    {TipoToken::EarthDynamite, &BoardInfo::TotalEarthDynamite},
    {TipoToken::EarthBomb, &BoardInfo::TotalEarthBomb},
    {TipoToken::Metal, &BoardInfo::TotalMetal},
    {TipoToken::Box, &BoardInfo::TotalBox},
    {TipoToken::GoldenCoin, &BoardInfo::TotalGoldenCoin},
    {TipoToken::Imp, &BoardInfo::TotalImp},
    {TipoToken::Rock, &BoardInfo::TotalRock},
    {TipoToken::StoneLava, &BoardInfo::TotalStoneLava},
    {TipoToken::Bigrock_01, &BoardInfo::TotalBigRock},
};

// A first of -1 means that nothing has been seen yet. From -1 and -1, the value 4 gives 4 to 4,
// and then 2 gives 2 to 4.
void Widen(int& first, int& last, int value) {
  first = first == -1 ? value : std::min(first, value);
  last = std::max(last, value);
}

bool Holds(const BoardTab& cell, TabObstacle overlay) { return cell.Token && cell.Token->PresoPattern() == overlay; }

}  // namespace

void Board::MakeGrid() {
  Clear();
  Info->UseStandardGrid();
  // Columns outside and rows inside give Tabs the order that BoardTabinColunaLinha and CreateSpawn
  // depend on.
  for (int column = 0; column < kBoardColumns; ++column) {
    for (int row = 0; row < kBoardRows; ++row) {
      auto* cell = Items->Spawn("Tab", {.Parent = Owner()})->Get<BoardTab>();
      cell->Init(this, column, row);
      Tabs.emplace_back(cell);
    }
  }
}

void Board::NewBoard() {
  MakeGrid();
  *Objectives = {};
  *BoardAnimalsItems = {};
}

void Board::EndSequences() {
  StopRoutines();
  // StopRoutines has also ended the loop of falls and matches, so a level needs it started again.
  if (!EditorMode) StartRoutine(CheckQuedasCombinacoes());
  for (Object* object : Items->Spawned()) {
    // Cells and tokens stay; other pooled objects below the board go back.
    if (object->IsBelow(Owner()) && !object->Get<BoardTab>() && !object->Get<Token>()) Items->Despawn(object);
  }
  if (LevelPowerUpBar::instance) LevelPowerUpBar::instance->EndSequences();
  HideNoValidMoves();
  TokenTouch1 = TokenTouch2 = TokenMouseOver = TokenEmFoco = nullptr;
  JustSelectedToken = ShowingHelpSwapMode = FazendoShuffle = false;
}

void Board::Clear() {
  // Tokens that leave a playing board would count for its goals.
  if (isPlaying()) Status = BoardStatus::bsShowing;
  for (Object* object : Items->Spawned()) {
    if (object->Get<Token>()) Items->Despawn(object);
  }
  EndSequences();
  // Tabs is already empty while its old cells are returned, so a lookup made meanwhile finds no
  // cell rather than a returned one.
  for (const BoardTab* cell : std::exchange(Tabs, {})) Items->Despawn(cell->Owner());
  TokenList.clear();
  ImpList.clear();
  AnimalsItemsList.clear();
  ValidMovimentList.clear();
  TotalTokensLivres = ChainedPowerUps = 0;
  MovementsToGrowImp = MovementosToGrowImp;
  HintTickCount = CheckNoMoreMoves = GlowGoldTileTickCount = LastMovementTickCount = ParadoTickCount = 0;
  WaterSourceSprite->Owner()->SetActive(false);
}

void Board::LoadBackground() {
  // The old picture goes first, so that two do not hang under the camera together. Number 7 loads
  // "Prefabs/Backgrounds/bk7".
  UnloadBackground();
  const auto nameOf = [](int number) { return fmt::format("Prefabs/Backgrounds/bk{}", number); };
  const bool exists = HasTemplate(nameOf(Info->Background));
  if (!exists) LogWarning("There is no background {}", Info->Background);
  Object* picture = Instantiate(nameOf(exists ? Info->Background : 1), {.Parent = CameraBackground->Owner()});
  CurrentBackground = picture->Get<SpriteRenderer>();
}

// Destroys whatever hangs under the background camera's object, so nothing that must outlive a
// picture belongs there.
void Board::UnloadBackground() { CameraBackground->Owner()->DestroyChildrenNow(); }

// The order matters: spawn cells are marked before the board is filled, and the totals come last
// so that they include the tokens just made.
void Board::StartBoard() {
  ResetKeyLocks();
  CreateBorders();
  Statistics.Update();
  CreateSpawn();
  FillWithTokens();
  CalculateTotals();
}

void Board::CreateSpawn() {
  int column = -1;
  for (BoardTab* cell : Tabs) {
    // Cells come column by column from the top, so the first visible one of a new column is its
    // topmost. If that cell has NoSpawn or is a portal's exit, the cells below it do not take over
    // and the column gets no spawn.
    const bool topmost = cell->Visible() && cell->Coluna != column;
    if (topmost) column = cell->Coluna;
    cell->Spawn = topmost && !cell->NoSpawn && cell->PortalOUT == -1;
  }
}

void Board::FillWithTokens() {
  for (BoardTab* cell : Tabs) {
    // Tokens that the level already placed are kept, and cells marked to start empty are left so.
    if (cell->Visible() && !cell->Token && !cell->Emptyatstart) cell->SpawnToken(false, TipoToken::Token);
  }
}

// Counts visible cells, not layers: a GoldTile of 2 adds one to TotalGold.
void Board::CalculateTotals() {
  const auto count = [this](auto test) {
    return static_cast<int>(
        std::ranges::count_if(Tabs, [&](const BoardTab* cell) { return cell->Visible() && test(*cell); }));
  };
  for (const KindTotal& each : kKindTotals) {
    Info->*each.Total = count([&](const BoardTab& cell) { return cell.Kind() == each.Kind; });
  }
  Info->TotalGold = count([](const BoardTab& cell) { return cell.GoldTile > 0; });
  Info->TotalGrass = count([](const BoardTab& cell) { return cell.Grass; });
  Info->TotalChain = count([](const BoardTab& cell) { return Holds(cell, TabObstacle::Chain); });
  Info->TotalIce = count([](const BoardTab& cell) { return Holds(cell, TabObstacle::Ice); });
  Info->TotalPortalIn = count([](const BoardTab& cell) { return cell.PortalIN > 0; });
  Info->TotalLevelItems = 0;
  Info->totalTiles = 0;
  for (const BoardTab* cell : Tabs) {
    if (!cell->Visible()) continue;
    ++Info->totalTiles;
    Widen(Info->FirstCol, Info->LastCol, cell->Coluna);
    Widen(Info->FirstRow, Info->LastRow, cell->Linha);
  }
}

}  // namespace game
