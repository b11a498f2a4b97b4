/*
 * Finds the tokens that stand in line with one another and clears them. CheckCombinandoCom fills a
 * token's CombinandoCom through WalkLines; FazCombinacao then joins that list with its partners'
 * lists into one group, scores it, and either kills the members or draws them together into a
 * power-up. The partners' lists must therefore be filled before FazCombinacao runs. TempoParado,
 * the time since a token last moved, picks the member where the score shows and to which the
 * power-up is given.
 */
#include <algorithm>

#include "board/board.h"
#include "board/board_tab.h"
#include "level/hint_arrow.h"
#include "platform/render/sprite_renderer.h"
#include "tokens/score_effect.h"
#include "tokens/token.h"
#include "tokens/token_match_script.h"

namespace game {
namespace {

// Visits the cells that stand in a line of three or more with `from`: left, right, up and then down from it.
template <typename Accepts, typename Visit>
void WalkLines(const BoardTab* from, Accepts accepts, Visit visit) {
  const auto run = [&](int columns, int rows) {
    for (int length = 0;; ++length) {
      const BoardTab* cell = from->Neighbour(columns * (length + 1), rows * (length + 1));
      if (!cell || !cell->CanBeEdited() || !accepts(cell)) return length;
    }
  };
  for (const auto& [columns, rows] : {std::pair{1, 0}, {0, 1}}) {
    const int before = run(-columns, -rows);
    const int after = run(columns, rows);
    // The cell itself is the third of a line, so two neighbours on one axis suffice. One to the
    // left and one to the right make 2 and are visited; one to the left and one above make 1 on
    // each axis and are not.
    if (before + after < 2) continue;
    for (int step = 1; step <= before; ++step) visit(from->Neighbour(-columns * step, -rows * step));
    for (int step = 1; step <= after; ++step) visit(from->Neighbour(columns * step, rows * step));
  }
}

// Each line of a cascade sounds a step higher.
void PlayMatchSound(float multiplier) {
  if (multiplier <= 8) {
    PlaySound("sfx_token_match" + std::to_string(static_cast<int>(multiplier)));
  } else {
    PlaySound("sfx_token_match8", 1, 1 + (multiplier - 4) * 0.025f);
  }
}

TipoToken PowerUpFor(int groupSize) {
  if (groupSize == 4) return TipoToken::BoardPowerUp_Dynamite;
  return groupSize == 5 ? TipoToken::BoardPowerUp_Bomb : TipoToken::BoardPowerUp_TNTBarrel;
}

}  // namespace

bool Token::PodeCombinar() const {
  // PodeFocar(false) leaves out the IsPreso test, so a held token can still be matched.
  return Info.IsPlain() && IsLive() && BlockedMatchTickCount <= 0 && PodeFocar(false);
}

void Token::CheckCombinandoCom() {
  // Cleared before the early return, so a token that cannot match keeps no old partners.
  CombinandoCom.clear();
  if (!anexasdoem_ || !Info.IsPlain() || IsBlocked()) return;
  const auto sameColour = [this](const BoardTab* cell) {
    return cell->Token && cell->Token->TokenID == TokenID && cell->Token->PodeCombinar();
  };
  WalkLines(anexasdoem_.Get(), sameColour, [this](const BoardTab* cell) { CombinandoCom.push_back(cell->Token); });
}

int Token::CheckCombinandoComSeEstiverNessaPosicao(BoardTab* cell) {
  if (!cell) return 0;
  int partners = 0;
  const auto sameColour = [this](const BoardTab* other) { return other->CheckTokenHint(this); };
  WalkLines(cell, sameColour, [&partners](const BoardTab*) { ++partners; });
  return partners;
}

void Token::FazCombinacao() {
  if (!anexasdoem_ || IsLeaving()) return;
  if (HintArrow::instance) HintArrow::instance->Hide();

  std::vector<Token*> group{this};
  Token* anchor = this;
  const auto join = [&](Token* member) {
    if (!member || !member->anexasdoem_ || member->IsLeaving()) return;
    member->Combinando = true;
    if (member->TempoParado < anchor->TempoParado && !member->IsPreso()) anchor = member;
    // Partners name each other, so without this search the size would count a token several times.
    if (std::ranges::find(group, member) == group.end()) group.push_back(member);
  };
  for (Token* partner : CombinandoCom) {
    if (!partner) continue;
    join(partner);
    for (Token* theirs : partner->CombinandoCom) join(theirs);
  }
  // With its list empty, another member of this group that calls FazCombinacao stops at the size
  // test and does not score again.
  for (Token* member : group) member->CombinandoCom.clear();
  const int size = static_cast<int>(group.size());
  if (size < 3) return;

  BoardStatistics& statistics = Board::board->Statistics;
  ++statistics.Matchs;
  const float multiplier = statistics.BonusMultiplier;
  // Three tokens give 30, four 60, five 90. The multiplier is the one read before
  // AddBonusMultiplier.
  ScoreEffect::Spawn(static_cast<float>(30 * size - 60), anchor->anexasdoem_->Owner()->Position(), multiplier);
  statistics.AddBonusMultiplier();

  // One held member is enough to rule out a power-up, whatever the size of the group.
  if (size < 4 || std::ranges::any_of(group, &Token::IsPreso)) {
    PlayMatchSound(multiplier);
    for (Token* member : group) member->KilledInMatch();
    return;
  }
  for (Token* member : group) {
    member->CheckGoldTileObjectiveParticleAnexadoLaterais(true, 0);
    member->AnimateGeneratePowerupAndExtermina(anchor);
  }
  anchor->SpawnAoMorrer = PowerUpFor(size);
  ++statistics.Bomb;
  PlaySound("sfx_generate_powerup");
}

void Token::KilledInMatch() {
  if (CheckPreso() || IsBlocked()) return;
  Blocked = TokenBlockedReason::Match;
  TokenMatchScript::Spawn(Owner()->Position(), tokenname);
  CheckGoldTileObjectiveParticleAnexadoLaterais(true, 0);
  if (IsOnObjective) {
    Extermina();
    return;
  }
  tween::Kill(Owner());
  tween::Fade(tokenSprite, 0, 0.4f).SetEase(Ease::InQuad);
  tween::Scale(Owner(), 0, 0.4f).SetEase(Ease::InBack).OnComplete({this, &Token::StartDying});
}

void Token::AnimateGeneratePowerupAndExtermina(const Token* anchor) {
  Blocked = TokenBlockedReason::GeneratingPowerup;
  TokenMatchScript::Spawn(Owner()->Position(), tokenname);
  tween::Kill(Owner());
  // The move runs from 0.2 to 0.6 seconds and the shrink from 0.3 to 0.6, so each token vanishes
  // as it reaches the anchor.
  tween::LocalMove(Owner(), anchor->Owner()->LocalPosition(), 0.4f).SetDelay(0.2f).SetEase(Ease::OutSine);
  tween::Scale(Owner(), 1.2f, 0.3f).SetEase(Ease::InOutBounce);
  tween::Scale(Owner(), 0, 0.3f).SetDelay(0.3f).SetEase(Ease::InBack).OnComplete({this, [this] { Extermina(); }});
}

bool Token::CombinaCom(std::span<Token* const> tokens) const {
  // A null entry fails the test, while an empty span passes it.
  return std::ranges::all_of(
      tokens, [this](const Token* token) { return token && token->Info.IsPlain() && token->TokenID == TokenID; });
}

Token* Token::TokenAcabouMover(std::span<Token* const> tokens) {
  Token* last = nullptr;
  for (Token* token : tokens) {
    // On a tie the later entry wins; an empty span gives null.
    if (!last || token->TempoParado <= last->TempoParado) last = token;
  }
  return last;
}

}  // namespace game
