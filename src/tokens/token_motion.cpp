/*
 * Moves tokens about the board. The goal of a token is the RestPosition of its cell, anexasdoem_:
 * Derruba changes the cell and lets OnUpdate carry the token there through MoveTowardsCell, while
 * MovePara jumps. OnUpdate also ages and fades the token, and OnFixedUpdate removes strays and
 * keeps the picture upright. While a tween, swap or shuffle owns the position, AnimandoTween,
 * FazendoSwapCom or FazendoShuffleCom keeps MoveTowardsCell away.
 */
#include "board/board.h"
#include "board/board_tab.h"
#include "platform/render/sprite_renderer.h"
#include "tokens/level_power_up_bar.h"
#include "tokens/token.h"
#include "tokens/token_selecionado_effect.h"

namespace game {
namespace {

constexpr float kHoverScale = 1.1f;
constexpr float kHoverSpeed = 0.5f;
constexpr float kRiseSpeed = 300;
constexpr float kHighestRise = 30;
constexpr float kLongestDetachedSeconds = 3;
constexpr int kWhirlwindOrder = 1000;

}  // namespace

bool Token::PodeCair() const {
  // Ice is the one hold that lets a token fall; TemAlgumaTravaParaCair below counts it as a hold
  // all the same and ignores passing states such as a swap.
  return !Aparecendo && !AnimandoTween && !Morrendo && !IsBlocked() && Info.PodeCair &&
         (!IsPreso() || presoPattern_ == TabObstacle::Ice) && BlockedMatchTickCount <= 0 && !FazendoShuffleCom &&
         !FazendoSwapCom;
}

bool Token::TemAlgumaTravaParaCair() const { return IsBlocked() || !Info.PodeCair || IsPreso(); }

bool Token::PodePularLinhasEmBranco() const {
  return (Info.IsKey() || Info.TipoToken == TipoToken::AnimalItem) && anexasdoem_ && anexasdoem_->PortalIN == -1;
}

bool Token::NaPosicaoAnexado() const { return anexasdoem_ && Vec2(Owner()->LocalPosition()) == Vec2(RestPosition()); }

void Token::Derruba(int column, int row) {
  SetAnexasdoem(Board::board->BoardTabinColunaLinha(column, row));
  // Drops the bounce still pending from the last landing, so a token that falls on within those
  // frames bounces at the end of the fall.
  framesToBounce_ = 0;
  Board::board->CheckNoMoreMoves = 0;
  Caindo = true;
}

void Token::MovePara(int column, int row) {
  SetAnexasdoem(Board::board->BoardTabinColunaLinha(column, row));
  if (anexasdoem_) Owner()->SetLocalPosition(RestPosition());
}

void Token::Treme(float speed) {
  // Shakes for about 3 seconds: speed 2 gives 6 loops of 0.5 seconds, speed 4 gives 12 of 0.25.
  // Speed must be above 0.
  tween::ShakeRotation(Owner(), {0, 0, 15}, 1 / speed).SetLoops(static_cast<int>(speed * 3), Loop::Yoyo);
}

void Token::OnFixedUpdate() {
  const Board& board = *Board::board;
  Combinando = false;
  if (!anexasdoem_) secondsDetached_ += DeltaTime();
  const bool displaced = board.EditorMode && anexasdoem_ && anexasdoem_->Token.Get() != this;
  if (displaced || secondsDetached_ > kLongestDetachedSeconds) {
    Extermina();
    return;
  }
  // A shuffle holds while both tokens name each other. If the other is gone or has finished, this
  // one is released to move by itself.
  if (FazendoShuffleCom && FazendoShuffleCom->FazendoShuffleCom.Get() != this) FazendoShuffleCom = nullptr;
  if (board.EditorMode) ShowEditorMarks();
  if (BlockedMatchTickCount > 0) BlockedMatchTickCount -= DeltaTime();
  selectionPulse_->SetActive(anexasdoem_ && !IsBlocked() &&
                             (board.TokenTouch1.Get() == this || board.TokenTouch2.Get() == this));

  const Vec3 upright = -board.Owner()->Rotation() - Vec3(0, 0, Rotation);
  if (Owner()->Rotation() != upright) Owner()->SetRotation(upright);
  VerificaCoisasChegaramNoFinalDaTela();
}

void Token::OnUpdate() {
  Board& board = *Board::board;
  const float seconds = DeltaTime();
  jaChecouLaterais_ = false;
  if (anexasdoem_) {
    UpdateColor();
    if (!Morrendo && !IsBlocked() && !Aparecendo && !AnimandoTween) FollowPointer();
  }
  TempoParado += seconds;
  MovimentoTime = std::max(0.0f, MovimentoTime + (EmMovimento >= 1 ? seconds : -seconds));
  if (!board.isPlaying()) return;

  if (framesToBounce_ > 0 && --framesToBounce_ == 0 && MovimentoTime > 0.05f) Bounce();
  // MoveTowardsCell sets this to 1 on a frame with a step, so it falls to 0 on the first frame at
  // rest; PodeFocar refuses the token until then.
  if (EmMovimento > 0) --EmMovimento;
  if (Morrendo && Blocked != TokenBlockedReason::BoxBreak) {
    Alpha -= FadeOutMultiplier * seconds * static_cast<float>(board.Configuration->FadeOutSpeed);
    // An idle wobble never ends, so nothing is waited for.
    if (Alpha <= 0) {
      Extermina();
      return;
    }
  }
  if (Aparecendo) {
    Alpha += seconds * board.AparecendoSpeed;
    if (Alpha > 1) {
      Aparecendo = false;
      Alpha = 1;
      board.VerificaQuedas();
    }
  }
  if (anexasdoem_ && !IsBlocked() && !FazendoShuffleCom && !AnimandoTween && !FazendoSwapCom) MoveTowardsCell();
}

void Token::FollowPointer() {
  const float scale = Owner()->Scale().x;
  const float step = DeltaTime() * kHoverSpeed;
  const LevelPowerUpBar* bar = LevelPowerUpBar::instance;
  if (Board::board->TokenMouseOver.Get() == this && PodeFocar(true) && !(bar && bar->ActivePowerUp())) {
    Owner()->SetScale(std::min(scale + step, kHoverScale));
  } else if (!Quicando && Owner()->Scale() != Vec3(1)) {
    // A scale below 1 jumps straight to 1, as from 0.5 max(0.49, 1) gives 1; a larger one shrinks
    // by degrees. During a bounce the tween owns the scale.
    Owner()->SetScale(std::max(scale - step, 1.0f));
  }
}

void Token::Bounce() {
  if (IsBlocked() || AnimandoTween || Quicando) return;
  Quicando = true;
  tween::Scale(Owner(), {1, 1.15f, 1}, 0.1f).SetEase(Ease::Linear).SetLoops(2, Loop::Yoyo).OnComplete({this, [this] {
                                                                                                         Quicando =
                                                                                                             false;
                                                                                                       }});
}

void Token::MoveTowardsCell() {
  Vec3 at = Owner()->LocalPosition();
  const Vec3 rest = RestPosition();
  if (Vec2(at) == Vec2(rest)) return;
  Board& board = *Board::board;
  const float step = DeltaTime() * static_cast<float>(board.Configuration->QuedaSpeed);
  if (at.y > rest.y) {
    at.y = std::max(at.y - step, rest.y);
    if (at.y == rest.y) Land();
  } else if (at.y < rest.y) {
    // Rising may overshoot: from 4 below, a step of 5 ends 1 above, and the next frame's fall
    // lands the token. kHighestRise caps the overshoot in a long frame.
    at.y = std::min(at.y + DeltaTime() * kRiseSpeed, rest.y + kHighestRise);
  }
  if (at.x != rest.x) {
    at.x = at.x < rest.x ? std::min(at.x + step, rest.x) : std::max(at.x - step, rest.x);
    board.LastMovementTickCount = std::min(board.LastMovementTickCount, 0.0f);
  }
  Owner()->SetLocalPosition({at.x, at.y, rest.z});
  board.ParadoTickCount = 0;
  EmMovimento = 1;
  // FazCombinacao takes the member with the least TempoParado as its anchor, so a token that has
  // just moved draws the power-up to itself.
  if (!Combinando) TempoParado = 0;
}

void Token::Land() {
  // The exchange arms one bounce for each Derruba; a landing without one only sounds.
  if (std::exchange(Caindo, false)) framesToBounce_ = 4;
  if (presoPattern_ == TabObstacle::Ice) {
    PlaySound("sfx_ice_move");
  } else {
    PlaySound(Info.IsEarth() ? "sfx_earth_move" : "sfx_token_move");
  }
}

void Token::FazShuffleCom(Token* other) {
  if (!anexasdoem_ || !other->anexasdoem_) return;
  // One flight ends in EndShuffle, which trades the cells for both; two would trade them back. A
  // token may be given itself and then flies round to its own cell.
  FlyThroughWhirlwind(other, {this, &Token::EndShuffle});
  if (other != this) other->FlyThroughWhirlwind(this, {other, &Token::LeaveWhirlwind});
}

void Token::FlyThroughWhirlwind(Token* to, Action then) {
  constexpr float kDelay = 1;
  FazendoShuffleCom = to;
  tokenSprite->SortingOrder = kWhirlwindOrder;
  Obstacle->SortingOrder = kWhirlwindOrder + 1;
  std::vector<Vec3> path;
  for (int turn = 0; turn < 4; ++turn) {
    const int x = RandomInt(-100, 100);
    path.emplace_back(x, RandomInt(-100, 100), Owner()->Position().z);
  }
  path.push_back(Owner()->Parent()->ToWorld(to->RestPosition()));
  tween::Scale(Owner(), 1.5f, 1).SetDelay(kDelay).SetEase(Ease::InOutSine).SetLoops(2, Loop::Yoyo);
  tween::Path(Owner(), std::move(path), 2).SetDelay(kDelay).SetEase(Ease::InSine).OnComplete(std::move(then));
}

void Token::EndShuffle() {
  // Kept before the trade, which may remove either token, and before LeaveWhirlwind clears
  // FazendoShuffleCom.
  const LifeRef<Token> pair[] = {this, FazendoShuffleCom};
  if (FazendoShuffleCom && FazendoShuffleCom.Get() != this) TrocaPosicaoCom(FazendoShuffleCom);
  for (Token* token : pair) {
    if (token) token->LeaveWhirlwind();
  }
}

void Token::LeaveWhirlwind() {
  FazendoShuffleCom = nullptr;
  tokenSprite->SortingOrder = kPictureOrder;
  Obstacle->SortingOrder = kOverlayOrder;
  // The flight ends at a point of the world, which is its cell only to within rounding.
  if (anexasdoem_ && glm::distance(Vec2(Owner()->LocalPosition()), Vec2(RestPosition())) < 1) {
    Owner()->SetLocalPosition(RestPosition());
  }
}

void Token::TrocaPosicaoCom(Token* other) {
  // Both cells are noted before either token lets go of its own. A token whose new cell is missing
  // or taken is removed.
  const std::pair<Token*, BoardTab*> landings[] = {{this, other->anexasdoem_}, {other, anexasdoem_}};
  Desanexa();
  other->Desanexa();
  for (const auto& [token, cell] : landings) {
    if (cell && !cell->Token) {
      token->SetAnexasdoem(cell);
    } else {
      token->Extermina();
    }
  }
}

}  // namespace game
