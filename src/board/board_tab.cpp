/*
 * Sets up a cell, answers questions about its state and moves its water and timers on. OnSpawned
 * clears what an earlier use left, and Init gives the cell its place and redraws it. Visibility
 * and locks meet in IsInvisibleOrLocked, on which the match and hint checks rely. Each fixed step
 * refreshes the layers, counts down the fall block and lets a spawning cell refill.
 */
#include "board/board_tab.h"

#include <algorithm>

#include "board/board.h"
#include "platform/animation/particles.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/text.h"
#include "tokens/token.h"

namespace game {
namespace {

// The board's own space has row 0 this many cells above its origin.
constexpr int kTopRowHeight = 13;

}  // namespace

void BoardTab::OnSpawned() {
  Token = crumbling_ = nullptr;
  PortalDestino = PortalOrigem = nullptr;
  PortalIN = PortalOUT = -1;
  Spawn = Grass = BlockWater = Water = false;
  Locked = LastExplosionID = 0;
  FallBlockedTickCount = SpawnLevelitemTickCount = 0;
  waterShown_ = wellShown_ = coverShown_ = 0;
  SpriteTokenGold->Shine = 0;
  TabSprite->Owner()->SetAngle(0);
  for (const SpriteRenderer* layer : {PortalINSprite, PortalOUTSprite, WaterWellWater, spriteFocused}) {
    layer->Owner()->SetActive(false);
  }
  // With no remembered state the next Configure finds a difference and sets every layer anew, so
  // the layers hidden just above cannot disagree with the record.
  layersShown_.reset();
}

void BoardTab::OnDespawned() {
  if (Token) Board->Items->Despawn(Token->Owner());
}

void BoardTab::Init(game::Board* board, int column, int row) {
  Board = board;
  Coluna = column;
  Linha = row;
  GoldTile = 0;
  visible_ = Emptyatstart = NoSpawn = false;
  Owner()->Name = fmt::format("Tab{}_{}", column, row);
  // Rows count downwards while y grows upwards: column 2, row 3 lies 2 cells right of the origin
  // and 13 - 3 = 10 cells above it.
  Owner()->SetLocalPosition(Vec3(column * kBoardCellSize, (kTopRowHeight - row) * kBoardCellSize, 1));
  TabSprite->Color = WithAlpha(kWhite, board->EditorMode ? 1 : 0);
  ClearBorders();
  Configure();
}

void BoardTab::SetVisible(bool visible) {
  visible_ = visible && CanBeEdited();
  ShowTile();
}

bool BoardTab::CanBeEdited() const {
  return Coluna > 0 && Coluna < kBoardColumns - 1 && Linha > 0 && Linha < kBoardRows - 1;
}

bool BoardTab::IsInvisibleOrLocked(bool checkforjump) const {
  if (IsLock(Kind())) return checkforjump;
  // Locked counts from 1 and KeyLocked from 0, so lock 3 reads KeyLocked[2]; 0 means no lock and
  // must not reach the index.
  return !visible_ || (Locked >= 1 && Locked <= game::Board::kKeys && Board->KeyLocked[Locked - 1]);
}

BoardTab* BoardTab::Neighbour(int columns, int rows) const {
  return Board->BoardTabinColunaLinha(Coluna + columns, Linha + rows);
}

Vec3 BoardTab::PositionCameraInterface() const { return Board->BoardToInterfacePos(Owner()->Position()); }

TipoToken BoardTab::Kind() const { return Token ? Token->Info.TipoToken : TipoToken::NoToken; }

bool BoardTab::TemToken() const { return Kind() == TipoToken::Token; }

void BoardTab::CheckCombinadosCom() {
  if (Token && !IsInvisibleOrLocked() && Token->PodeCombinar()) Token->CheckCombinandoCom();
}

int BoardTab::CheckCombinadosComSeEstiverComOutroToken(game::Token* token) {
  if (!Token || !token) return 0;
  // Each token poses as the other, so the count taken at the place of `token` is for this cell's
  // colour. Both partners must be cleared again, or later hint checks would still see the swapped
  // colours.
  Token->TokenForCheckHint = token;
  token->TokenForCheckHint = Token;
  const int partners = token->CheckCombinandoComSeEstiverNessaPosicao(token->Anexasdoem());
  Token->TokenForCheckHint = token->TokenForCheckHint = nullptr;
  return partners;
}

bool BoardTab::CheckTokenHint(const game::Token* token) const {
  const auto colourOf = [](const game::Token* one) {
    return one->TokenForCheckHint ? one->TokenForCheckHint->TokenID : one->TokenID;
  };
  return Token && !IsInvisibleOrLocked() && Token->PodeCombinar() && colourOf(Token) == colourOf(token);
}

void BoardTab::ShowWater() {
  Water = true;
  tween::Value(this, &waterShown_, 1, 0.15f);
}

void BoardTab::CheckWaterNeighbors() {
  // Waiting for the full 0.15 seconds makes water advance one cell at a time instead of flooding
  // the area at once.
  if (!Water || waterShown_ < 1) return;
  for (BoardTab* cell : {Left(), Right(), Up(), Down()}) {
    if (cell && cell->TakesWater()) cell->ShowWater();
  }
}

bool BoardTab::WaterCanSpread() const {
  return Water && std::ranges::any_of(std::array{Left(), Right(), Up(), Down()},
                                      [](const BoardTab* cell) { return cell && cell->TakesWater(); });
}

void BoardTab::FillWellWithWater() {
  if (WaterWellWater->Owner()->ActiveSelf()) return;
  WaterWellWater->Color.a = 0;
  WaterWellWater->Owner()->SetActive(true)->GetInChildren<ParticleSystem>()->Play();
  tween::Value(this, &wellShown_, 1, 0.6f);
}

void BoardTab::OnFixedUpdate() {
  Configure();
  // The countdown ends at or just below 0, for example 0.01 - 0.02 = -0.01, and then stops. It
  // must stay above kNeverFalls, which would destroy the cell's token in each step.
  if (FallBlockedTickCount > 0) FallBlockedTickCount -= DeltaTime();
  if (FallBlockedTickCount <= kNeverFalls && Token) Token->Extermina(false, false);
  if (Spawn) Refill();
}

void BoardTab::OnUpdate() {
  if (Board->EditorMode) {
    if (Board->TabFocused == this) ReadEditorKeys();
    UpdateEditorMarks();
  } else if (PortalIN >= 0) {
    UpdatePortal();
  }
}

}  // namespace game
