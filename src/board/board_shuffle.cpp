/*
 * Mixes the board in two ways. FazShuffle is the visible one: it draws a random set of tokens,
 * blocks the interface and starts AnimateShuffle, which swaps them in pairs under a whirlwind and
 * lifts the shuffle state at the end. ShuffleUntilNoMoreMatchs works at once and without
 * animation, changing tokens' types in place to break up lines.
 */
#include "board/board.h"
#include "board/board_tab.h"
#include "core/game_utils.h"
#include "core/main.h"
#include "platform/animation/particles.h"
#include "platform/render/screen_effects.h"
#include "platform/render/sprite_renderer.h"
#include "tokens/token.h"

namespace game {
namespace {

// The sum of the waits in AnimateShuffle, 0.7 + 1.3 + 0.5 + 2, so the two must be changed
// together.
constexpr float kShuffleSeconds = 4.5f;
// Ends the re-roll of a level that has too few colours to be without a line.
constexpr int kMostNewColours = 10'000;

void SwapInPairs(const std::vector<LifeRef<Token>>& tokens) {
  // Pairs are taken from the back. Five tokens give 4 with 3 and 2 with 1, leaving index 0 over;
  // four leave none.
  for (auto last = std::ssize(tokens) - 1; last >= 1; last -= 2) {
    Token* one = tokens[last];
    Token* other = tokens[last - 1];
    if (one && other && !one->FazendoShuffleCom && !other->FazendoShuffleCom) one->FazShuffleCom(other);
  }
}

// The token without a partner goes for the ride and comes back.
void WhirlAlone(Token* token) {
  token->AnimandoTween = true;
  // One second of delay and two loops of one second, there and back, end at 3 s. The flag is
  // cleared just after that, at 3.05 s.
  tween::Move(token->Owner(), {0, 0, token->Owner()->Position().z}, 1).SetDelay(1).SetLoops(2, Loop::Yoyo);
  tween::After(3.05f, {token, [token] { token->AnimandoTween = false; }});
}

}  // namespace

void Board::FazShuffle(float shareLeftOut, Vec3 start) {
  // The negative start keeps this count below zero for longer than the 4.5 s that the shuffle
  // takes.
  CheckNoMoreMoves = -5;
  ParadoTickCount = -3;
  FazendoShuffle = true;
  // Selections are let go, since the tokens are about to change places.
  TokenTouch1 = TokenTouch2 = nullptr;
  std::vector<LifeRef<Token>> tokens;
  for (auto each = Tabs.rbegin(); each != Tabs.rend(); ++each) {
    const BoardTab* cell = *each;
    if (cell->TemToken() && TemObjetoPodeCair(cell->Coluna, cell->Linha)) tokens.push_back(cell->Token);
  }
  Random random(static_cast<std::uint64_t>(GameTime()));
  GameUtils::Shuffle(tokens, random);
  // The list is already shuffled, so cutting its front leaves out random tokens: 20 with a share
  // of 0.25 lose 5, and 7 with 0.5 lose 3. The clamp keeps the cut inside the list.
  tokens.erase(tokens.begin(),
               tokens.begin() + static_cast<int>(static_cast<float>(tokens.size()) * Clamp01(shareLeftOut)));
  Main::main->SetBlockedUITickCount(kShuffleSeconds);
  StartRoutine(AnimateShuffle(std::move(tokens), start));
}

Routine Board::AnimateShuffle(std::vector<LifeRef<Token>> tokens, Vec3 start) {
  const LifeRef<Object> whirlwind = Items->Spawn("Furacao", {.Position = start})->SetScale({0, 0, 1});
  const Ref<SpriteRenderer> picture = whirlwind->GetInChildren<SpriteRenderer>();
  picture->Color = WithAlpha(kWhite, 0);
  tween::Scale(whirlwind, 1, 0.2f).SetEase(Ease::OutBack);
  // Starts at 0.21 s, after the growth of 0.2 s, so two tweens do not fight over the scale. Its 30
  // loops of 0.1 s make 3 s of pulsing.
  tween::Scale(whirlwind, 1.1f, 0.1f).SetDelay(0.21f).SetLoops(30, Loop::Yoyo).SetEase(Ease::InOutSine);
  tween::Fade(picture, 1, 1.5f);
  tween::Fade(picture, 0, 1.5f).SetDelay(3).SetEase(Ease::InBack);
  tween::Move(whirlwind, Vec3(0), 0.7f);
  co_await Seconds(0.7f);
  SwapInPairs(tokens);
  // Index 0 is the one left over from an odd count. The list was drawn up 0.7 s ago, so the token
  // may be gone or no longer able to fall.
  if (!tokens.empty() && tokens.front() && tokens.front()->PodeCair()) WhirlAlone(tokens.front());
  co_await Seconds(1.3f);
  ShakeCameras();
  co_await Seconds(0.5f);
  ShakeCameras();
  co_await Seconds(2);
  if (whirlwind) {
    whirlwind->GetInChildren<ParticleSystem>()->Stop();
    // The particles already in the air get two seconds to die out after the emitter stops.
    Items->DespawnAfter(whirlwind, 2);
  }
  CheckNoMoreMoves = -1;
  // Partners are kept until now because SwapInPairs skips a token that has one; left set, they
  // would bar it from the next shuffle.
  for (Token* token : TokenList) token->FazendoShuffleCom = nullptr;
  FazendoShuffle = false;
}

void Board::ShuffleUntilNoMoreMatchs() {
  // One allowance for the whole board, not per cell, so the total work has a limit even if lines
  // remain.
  int coloursLeft = kMostNewColours;
  for (auto each = Tabs.rbegin(); each != Tabs.rend(); ++each) {
    const BoardTab* cell = *each;
    if (!cell->Visible() || cell->Emptyatstart || !cell->TemToken()) continue;
    const auto breakLine = [&](int columns, int rows) {
      Token* next = BoardTokenInColunaLinha(cell->Coluna + columns, cell->Linha + rows);
      Token* beyond = BoardTokenInColunaLinha(cell->Coluna + 2 * columns, cell->Linha + 2 * rows);
      // Two neighbours to the right, or two rows on, are compared with the cell, and the nearer
      // one changes until the three no longer match. Near the edge either may be null, so
      // CombinaCom has to be false without a nearer one.
      for (; coloursLeft > 0 && cell->Token->CombinaCom(std::array{next, beyond}); --coloursLeft) next->TrocaTipo("");
    };
    breakLine(1, 0);
    breakLine(0, 1);
  }
}

}  // namespace game
