/*
 * Runs the errands of special tokens. Keys and level items leave once only invisible or locked
 * cells lie below them, an opened lock fades before its cell is unlocked, and an imp spreads by
 * replacing a plain token beside it.
 */
#include "board/board.h"
#include "board/board_tab.h"
#include "level/level_goal.h"
#include "level/level_goals.h"
#include "level/level_item_found.h"
#include "level/level_ui.h"
#include "platform/render/sprite_renderer.h"
#include "tokens/board_effect.h"
#include "tokens/key_found.h"
#include "tokens/token.h"

namespace game {

bool Token::ChegouNoFinalDaTela() const {
  if (!anexasdoem_) return false;
  for (const BoardTab* cell = anexasdoem_->Down(); cell; cell = cell->Down()) {
    if (!cell->IsInvisibleOrLocked(true)) return false;
  }
  return true;
}

void Token::VerificaCoisasChegaramNoFinalDaTela() {
  if (EmMovimento != 0 || FazendoSwapCom || !PodePularLinhasEmBranco() || !ChegouNoFinalDaTela()) return;
  if (!Info.IsKey()) {
    AnimalItemChegouNoFinalDaTela();
    return;
  }
  PlaySound("levelitem_found");
  KeyFound::Spawn(this, Counterpart());
  Extermina();
}

void Token::AnimalItemChegouNoFinalDaTela() {
  if (!LevelUI::instance || !ItemSprite->Sprite) return;
  for (LevelGoal* row : LevelUI::instance->LevelGoals->LevelGoalList) {
    // An item whose picture matches no goal row stays on the board.
    if (!row || !row->BoardObjective() || row->BoardObjective()->spriteId != ItemSprite->Sprite->Name) continue;
    LevelItemFound::Spawn(this, row);
    Extermina();
    return;
  }
}

Routine Token::FadeOutAndUnlockLock() {
  tokenSprite->Sprite = LockMask->Sprite = NumberedSprite("lock_open");
  tween::Value(this, &Alpha, 0, 0.5f);
  tween::Fade(LockMask, 0, 0.5f);
  co_await Seconds(0.5f);
  // Asked after the wait, since the token may have lost its cell during that half second.
  if (anexasdoem_) anexasdoem_->UnlockLock();
}

bool Token::CheckGrowImp() {
  if (Morrendo || !IsLive() || !anexasdoem_ || tween::IsTweening(Owner())) return false;
  // Straight neighbours are tried before diagonal ones, and the first success ends the search: at
  // most one new imp a call.
  constexpr Offset kSpread[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
  for (const auto& [columns, rows] : kSpread) {
    if (Board::board->BoardTokenInColunaLinhaGrowImp(anexasdoem_->Coluna + columns, anexasdoem_->Linha + rows))
      return true;
  }
  return false;
}

bool Token::GrowImp() {
  if (!Info.IsPlain() || !PodeFocar(true) || anexasdoem_->IsInvisibleOrLocked()) return false;
  SpawnOnBoard("ImpPuff", Owner()->Position());
  // Must be set before Extermina(), as it names what the token leaves on its cell.
  SpawnAoMorrer = TipoToken::Imp;
  Extermina();
  return true;
}

}  // namespace game
