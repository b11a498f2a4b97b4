/*
 * Turns presses and drags into swaps and judges each swap. A press or an entered token goes
 * through TrySwapWith to TrocaPosicoes, which trades the cells at once and slides the tokens after
 * them; AcabouSwap then matches lines, sets off power-ups or swaps back. The caller's selection
 * holds the token picked first and is emptied by a swap. leadsSwap_ marks one token of a pair, so
 * a swap under way is counted once.
 */
#include <algorithm>

#include "board/board.h"
#include "board/board_tab.h"
#include "core/dialogs.h"
#include "core/main.h"
#include "platform/ui/pointer.h"
#include "tokens/level_power_up_bar.h"
#include "tokens/token.h"

namespace game {
namespace {

constexpr float kSwapSeconds = 0.2f;

bool PlayerMayAct() {
  const Board& board = *Board::board;
  return board.Status == BoardStatus::bsPlaying && !Main::main->IsUiBlocked() && !Dialogs::IsThereAnyVisible() &&
         board.HasMovementsAvailable() && board.HasTimeLeft();
}

const char* ClickSound(TabObstacle overlay) {
  if (overlay == TabObstacle::Ice) return "sfx_ice_click";
  return overlay == TabObstacle::Chain ? "sfx_chain_click" : "sfx_token_click";
}

}  // namespace

bool Token::PodeFocar(bool checagemCompleta) const {
  if (EmMovimento != 0 || Morrendo || !anexasdoem_ || IsBlocked() || Aparecendo || AnimandoTween) return false;
  if (FazendoShuffleCom || Info.NaoPodeSelecionar) return false;
  return !checagemCompleta || (!IsPreso() && Info.PodeCair);
}

bool Token::EstaDoLadinho(const Token* other) const {
  if (!other || !other->anexasdoem_ || !anexasdoem_) return false;
  const BoardTab& there = *other->anexasdoem_;
  // One step along a row or column gives 1; a diagonal gives 2 and the token itself 0.
  return std::abs(there.Coluna - anexasdoem_->Coluna) + std::abs(there.Linha - anexasdoem_->Linha) == 1;
}

void Token::OnTokenTouch(LifeRef<Token>& selection) {
  if (!PlayerMayAct()) return;
  PlaySound(ClickSound(presoPattern_));
  if (PointerOverInterface()) return;
  // While a power-up is aimed, a press only picks its target.
  if (LevelPowerUpBar::instance && LevelPowerUpBar::instance->ActivePowerUp()) return;
  // The first press selects a power-up and a second one on it sets it off.
  if (Info.IsOnboardPowerUp() && selection.Get() == this) ExplodePowerUp();
  if (!PodeFocar(true) || TrySwapWith(selection)) return;
  if (selection.Get() != this) Board::board->JustSelectedToken = true;
  selection = this;
}

void Token::OnTokenTouchEnter(LifeRef<Token>& selection) {
  if (PlayerMayAct() && PodeFocar(true)) TrySwapWith(selection);
}

void Token::OnTokenRelease() {
  if (PlayerMayAct() && LevelPowerUpBar::instance) LevelPowerUpBar::instance->TokenTouched(this);
}

bool Token::TrySwapWith(LifeRef<Token>& selection) {
  // EstaDoLadinho refuses an empty selection, so it must be asked before selection is followed.
  if (!EstaDoLadinho(selection) || !selection->PodeFocar(true)) return false;
  TrocaPosicoes(selection, false);
  selection = nullptr;
  return true;
}

void Token::TrocaPosicoes(Token* trocaCom, bool voltando) {
  Board& board = *Board::board;
  if (!board.HasMovementsAvailable() || !board.HasTimeLeft()) return;
  if (!voltando && board.Info->BoardMode == BoardMode::MovesLimited) {
    // A swap is counted when it ends, so those under way have a claim on the moves that are left.
    const auto underWay = std::ranges::count_if(board.TokenList, [](const Token* token) { return token->leadsSwap_; });
    // With a limit of 20 and 18 moves made, one swap under way leaves room for this one (19), two
    // do not (20).
    if (board.Statistics.Movements + underWay >= board.Info->MovementsLimit) return;
  }
  board.ParadoTickCount = 0;
  TempoParado = trocaCom->TempoParado = -1;
  FazendoSwapCom = trocaCom;
  trocaCom->FazendoSwapCom = this;
  leadsSwap_ = !voltando;

  BoardTab* own = anexasdoem_;
  BoardTab* theirs = trocaCom->anexasdoem_;
  trocaCom->Desanexa();
  SetAnexasdoem(theirs);
  trocaCom->SetAnexasdoem(own);

  // The partner goes first, so that both have arrived when the swap is judged.
  trocaCom->SlideToCell({});
  // The way back gets an empty action, since judging it too could send the pair back and forth for
  // ever.
  SlideToCell(voltando ? Action() : Action(this, &Token::AcabouSwap));
  PlaySound("sfx_token_swap");
  PlaySound("sfx_token_move");
}

void Token::SlideToCell(Action then) {
  AnimandoTween = true;
  tween::LocalMove(Owner(), RestPosition(), kSwapSeconds)
      .SetEase(Ease::OutSine)
      .OnComplete({this, [this, then] {
                     AnimandoTween = false;
                     if (anexasdoem_) Owner()->SetLocalPosition(RestPosition());
                     then();
                   }});
}

void Token::AcabouSwap() {
  Board& board = *Board::board;
  board.ParadoTickCount = board.CheckNoMoreMoves = 0;
  leadsSwap_ = false;
  // An explosion may have taken the partner on the way.
  const LifeRef<Token> pair[] = {this, FazendoSwapCom};
  const LifeRef<Token>& partner = pair[1];
  bool lined = false;
  for (Token* token : pair) {
    if (!token) continue;
    token->AnimandoTween = false;
    token->TempoParado = 0;
    token->CheckCombinandoCom();
    lined |= token->CombinandoComTotal() > 1;
  }
  bool exploded = false;
  for (Token* token : pair) {
    if (!token || !token->Info.IsOnboardPowerUp()) continue;
    token->ExplodePowerUp();
    exploded = true;
  }

  if (lined) {
    for (const LifeRef<Token>& token : pair) {
      if (token) token->ResolveLine();
    }
  } else if (!exploded && partner && partner->anexasdoem_ && anexasdoem_) {
    // Passing true skips the claim on the moves left and leaves leadsSwap_ false.
    TrocaPosicoes(partner, true);
    PlaySound("sfx-wrong-move");
  }
  // A swap back has just set these again; from here AnimandoTween alone keeps the sliding pair
  // from moving by itself.
  for (Token* token : pair) {
    if (token) token->FazendoSwapCom = nullptr;
  }
  // A line alone leads here: neither a swap back nor a power-up that goes off without a line calls
  // it.
  if (lined) board.FezMovimentoValido();
}

void Token::ResolveLine() {
  if (CombinandoComTotal() <= 1) return;
  // FazCombinacao reads the partners' lists too, so they are refreshed first. The check above also
  // stops the second token of a swap if the first one's match has already cleared its list.
  for (Token* partner : CombinandoCom) {
    if (partner) partner->CheckCombinandoCom();
  }
  FazCombinacao();
}

}  // namespace game
