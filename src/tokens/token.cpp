/*
 * Carries a token through its life in the pool. OnSpawned wipes what the last use left, then Init
 * gives it a kind, a cell and its places in the board's lists. Mata decides whether a hit kills,
 * is taken by a hold or by the cell, or sets off a power-up; a kill just marks the token as dying,
 * and Extermina is what sends it back. OnDespawned undoes the listings and, only after Extermina,
 * counts goals and spawns what the token leaves behind.
 */
#include "tokens/token.h"

#include "board/board.h"
#include "board/board_tab.h"
#include "tokens/board_effect.h"
#include "tokens/score_effect.h"
#include "tokens/token_match_script.h"
#include "tokens/token_power_up_animation.h"
#include "tokens/token_selecionado_effect.h"

namespace game {
namespace {

constexpr float kTokenScore = 30;
constexpr float kStoneLavaScore = 300;

void Leave(std::vector<Ref<Token>>& list, const Token* token) {
  // Empty references are swept out along with the token.
  std::erase_if(list, [token](const Ref<Token>& listed) { return !listed || listed.Get() == token; });
}

Token* RandomTokenWhere(bool (*test)(const Token*)) {
  std::vector<Token*> found;
  for (Token* token : Board::board->TokenList) {
    if (test(token)) found.push_back(token);
  }
  // Gives null when no token passes the test, so callers must allow for it.
  return found.empty() ? nullptr : found[RandomInt(0, static_cast<int>(found.size()))];
}

}  // namespace

Token* Token::Spawn(BoardTab* boardTab, bool fadeIn, TipoToken tipoToken, const Sprite* levelItemSprite) {
  auto* token = BoardItems()->Spawn("Token", {.Parent = Board::board->Owner()})->Get<Token>();
  // Init must come after OnSpawned, which would otherwise wipe the kind and the cell again.
  token->Init(boardTab, fadeIn, tipoToken, levelItemSprite);
  return token;
}

void Token::OnCreate() { selectionPulse_ = Owner()->Get<TokenSelecionadoEffect>(); }

// A token behind a closed lock is switched off, and is listed again when the lock opens.
void Token::OnEnable() { Board::board->TokenList.emplace_back(this); }

void Token::OnDisable() {
  if (Board::board) Leave(Board::board->TokenList, this);
}

void Token::OnSpawned() {
  Info = {};
  Blocked = TokenBlockedReason::None;
  SpawnAoMorrer = TipoToken::Token;
  Aparecendo = true;
  TokenFixo = AnimandoTween = Caindo = Quicando = Morrendo = Combinando = IsOnObjective = false;
  // A stale exterminated_ would make a later plain despawn count for goals.
  leadsSwap_ = chainBreaking_ = jaChecouLaterais_ = exterminated_ = false;
  FadeOutMultiplier = 1;
  EmMovimento = 2;
  Rotation = MovimentoTime = TempoParado = BlockedMatchTickCount = secondsDetached_ = 0;
  metalHits_ = framesToBounce_ = 0;
  FazendoSwapCom = FazendoShuffleCom = TokenForCheckHint = nullptr;
  // Cleared directly, since SetAnexasdoem would reach into the cell of the previous use.
  anexasdoem_ = lastAnexasdoem_ = nullptr;
  CombinandoCom.clear();
  ResetLooks();
  // A new token restarts the time that the board has been at rest.
  Board::board->ParadoTickCount = 0;
}

void Token::Init(BoardTab* startAt, bool fadeIn, TipoToken kind, const Sprite* levelItemSprite) {
  Board& board = *Board::board;
  Info.Configure(kind);
  // Slot reads the kind, so this has to follow Configure.
  if (Info.IsKey() || Info.IsLock()) Slot() = this;
  // The cell comes before the position, because RestPosition reads it.
  SetAnexasdoem(startAt);
  Owner()->SetScale(1)->SetLocalPosition(RestPosition());
  TrocaTipo(Info.TokenSprite);
  Aparecendo = true;
  Alpha = fadeIn ? 0 : 1;

  if (kind == TipoToken::Token) ++board.TotalTokensLivres;
  if (kind == TipoToken::Imp) board.ImpList.emplace_back(this);
  if (kind == TipoToken::AnimalItem) {
    board.Info->TemLevelItem = true;
    board.AnimalsItemsList.emplace_back(this);
    ShowLevelItem(levelItemSprite);
  }
  UpdateColor();
}

LifeRef<Token>& Token::Slot() const {
  // For keys and locks only: Lock3 gives index 2, but a plain token would give 1 - 10 = -9.
  return (Info.IsKey() ? Board::board->Keys : Board::board->Locks)[KeyIndex(Info.TipoToken)];
}

Token* Token::Counterpart() const {
  // Key2 looks in the second place of Locks; the result is null if its partner is not on the
  // board.
  return (Info.IsKey() ? Board::board->Locks : Board::board->Keys)[KeyIndex(Info.TipoToken)];
}

Vec3 Token::RestPosition() const { return anexasdoem_->Owner()->LocalPosition() - Vec3(0, 0, 10); }

void Token::SetAnexasdoem(BoardTab* cell) {
  if (anexasdoem_) {
    lastAnexasdoem_ = anexasdoem_;
    // Another token may have taken the old cell already, as in a swap, and must not be thrown out
    // of it.
    if (anexasdoem_->Token.Get() == this) anexasdoem_->Token = nullptr;
  }
  anexasdoem_ = cell;
  // With a null cell this just detaches the token, and lastAnexasdoem_ remembers where it was.
  if (!cell) return;
  cell->Token = this;
  EmMovimento = 5;
  // The minimum keeps a negative count as it is: KeyFound sets -5.1 to hold the board, and a token
  // settling meanwhile must not shorten that.
  Board::board->LastMovementTickCount = std::min(Board::board->LastMovementTickCount, 0.0f);
}

bool Token::IsLeaving() const {
  using enum TokenBlockedReason;
  return Morrendo || Blocked == Match || Blocked == GeneratingPowerup || Blocked == Earth || Blocked == BoxBreak ||
         metalHits_ >= kMetalHits;
}

// True means that the token has begun to die. False also covers hits that had another effect, such
// as setting off a power-up or breaking a hold.
bool Token::Mata(float fadeOutMultiplier, bool playSound, bool ignoreIfMoving, int explosionID) {
  FadeOutMultiplier = fadeOutMultiplier;
  // A token that is already leaving stops here, so its score and effects come only once.
  if (Aparecendo || IsLeaving()) return false;
  if (ignoreIfMoving && EmMovimento >= 1 && AnimandoTween) return false;
  if (Info.IsOnboardPowerUp()) {
    ExplodePowerUp();
    return false;
  }
  // One hit is used up by the first thing that takes it: the hold on the token, then the cell, and
  // only then the token itself.
  if (CheckPreso()) {
    Blocked = TokenBlockedReason::None;
    return false;
  }
  if (anexasdoem_ && anexasdoem_->QuebraSeTiverAlgo(explosionID)) return false;

  const Vec3 position = Owner()->Position();
  if (playSound && Info.IsPlain()) {
    ScoreEffect::Spawn(kTokenScore, position);
    TokenMatchScript::Spawn(position, tokenname);
  }
  if (Info.TipoToken == TipoToken::StoneLava) {
    PlaySound("sfx_lavastone_break");
    SpawnOnBoard("lavaparticle", position);
    ScoreEffect::Spawn(kStoneLavaScore, position);
  }
  StartDying();
  return true;
}

void Token::StartDying() {
  Blocked = TokenBlockedReason::Mata;
  // IsLeaving does not look for the reason Mata, so it is this flag that marks the token as
  // leaving.
  Morrendo = true;
}

void Token::Extermina(bool checkCell, bool geraScore) {
  // A token already back in the pool must not be despawned or scored again.
  if (!BoardItems()->IsSpawned(Owner())) return;
  if (geraScore) ScoreEffect::Spawn(kTokenScore, Owner()->Position());
  if (checkCell) CheckGoldTileObjectiveParticleAnexadoLaterais(true, 0);
  if (Board::board->EditorMode && presoPattern_ == TabObstacle::BigRock && anexasdoem_) RemoveBigRock();
  // Set before the despawn, because OnDespawned reads it to tell this end from a plain return to
  // the pool.
  exterminated_ = true;
  BoardItems()->Despawn(Owner());
}

void Token::RemoveBigRock() {
  // Cleared before the neighbours go, so that a call coming back to this token finds no big rock
  // and does not start another round.
  SetPresoPattern(TabObstacle::None);
  for (const auto& [columns, rows] : kAround) {
    const BoardTab* cell = anexasdoem_->Neighbour(columns, rows);
    if (cell && cell->Token) cell->Token->Extermina(true, false);
  }
}

void Token::OnDespawned() {
  TokenSpritePowerUpAnimation->SetEnabled(false);
  // The cell is let go before the spawn below may put a new token there.
  Desanexa();
  if (!Board::board) return;
  Board& board = *Board::board;
  Leave(board.ImpList, this);
  Leave(board.AnimalsItemsList, this);
  if (Info.IsPlain() || Info.TipoToken == TipoToken::AnimalItem) --board.TotalTokensLivres;
  if (Info.IsKey() || Info.IsLock()) Slot() = nullptr;
  if (!exterminated_) return;
  if (board.isPlaying()) CountForGoals();
  if (lastAnexasdoem_ && (SpawnAoMorrer == TipoToken::Imp || IsPowerUp(SpawnAoMorrer))) {
    // The token has no cell by now, so its heir is born in the last one it had.
    lastAnexasdoem_->SpawnToken(true, SpawnAoMorrer);
    if (IsPowerUp(SpawnAoMorrer)) SpawnOnBoard("PowerUpBorn", lastAnexasdoem_->Owner()->Position());
  }
}

void Token::CountForGoals() const {
  BoardObjectives& goals = *Board::board->Objectives;
  if (Info.TipoToken == TipoToken::Rock) ++goals.Rock.QtdeCompleted;
  if (Info.TipoToken == TipoToken::Box) ++goals.Box.QtdeCompleted;
  // A gold nugget has a goal of its own; the other earth kinds, with a bomb, barrel or dynamite
  // inside, count as plain earth.
  if (Info.IsEarth())
    ++(Info.TipoToken == TipoToken::EarthGoldNugget ? goals.EarthGoldNugget : goals.Earth).QtdeCompleted;
}

Token* Token::RandomToken() {
  return RandomTokenWhere([](const Token* token) { return token->Info.IsPlain() && token->PodeCair(); });
}

Token* Token::RandomTokenPreso() {
  return RandomTokenWhere([](const Token* token) {
    // Takes kinds other than plain ones, and only while they are at rest: not appearing, dying,
    // blocked or moved by a tween.
    return !token->Info.IsPlain() && !token->Aparecendo && !token->AnimandoTween && !token->Morrendo &&
           !token->IsBlocked() && !tween::IsTweening(token->Owner());
  });
}

}  // namespace game
