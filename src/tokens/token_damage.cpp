/*
 * Turns hits into damage that the player can see. An exploding power-up sends delayed projectiles
 * to the cells in its reach; a dying plain token passes the hit to its cell, the goals and its
 * four side neighbours; overlays, metal, boxes and earth break. Breaking is mostly split in two:
 * the method starts a tween and takes the token off its cell where needed, and the completion
 * callback shows the debris and ends in Extermina() or BreakFree(). Flags on the token stop a hit
 * that arrives in between from starting the same work again.
 */
#include <algorithm>

#include "board/board.h"
#include "board/board_tab.h"
#include "level/objective_sprite_effect.h"
#include "platform/render/camera.h"
#include "platform/render/screen_effects.h"
#include "platform/render/sprite_renderer.h"
#include "tokens/board_effect.h"
#include "tokens/bomb_particle.h"
#include "tokens/fall_sprite.h"
#include "tokens/score_effect.h"
#include "tokens/token.h"

namespace game {
namespace {

constexpr float kOverlayScore = 150;
constexpr float kMetalScore = 250;
constexpr float kBoxScore = 100;
// Seconds between two projectiles that leave in the same direction.
constexpr float kProjectileGap = 0.015f;

// The order of Reach matters as well as its content, because FireProjectiles() hands out delays in
// that order: a nearer cell must stand before a farther one in the same direction.
struct Blast {
  // The cells that it reaches, as columns and rows from its own.
  std::vector<std::pair<int, int>> Reach;
  const char* Sound;
  // Seconds after the blast; each entry plays one burning sound.
  std::vector<float> BurnDelays;
  float Pinch, Shockwave, Shake, FireScale;
};

// Any kind other than dynamite or bomb gets the barrel's blast, so call it for board power-ups
// only. The tables are static, so the returned reference stays valid.
const Blast& BlastOf(TipoToken kind) {
  // clang-format off
  static const Blast dynamite{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}},
                              "sfx_dynamite", {0.2f}, 0.05f, 0.25f, 4, 0.9f};
  static const Blast bomb{{{0, -1}, {-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {0, 1}, {-1, 1}, {1, 1}},
                          "sfx_bomb", {0.2f, 0.5f}, 0.2f, 1, 7, 1.2f};
  // The bomb's eight cells, then the cells two away in the four straight directions: twelve in
  // all.
  static const Blast barrel{{{0, -1}, {-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {0, 1}, {-1, 1}, {1, 1},
                             {0, -2}, {-2, 0}, {2, 0}, {0, 2}},
                            "sfx_tnt", {0.2f, 0.5f, 0.7f}, 0.2f, 1, 10, 1.5f};
  // clang-format on
  if (kind == TipoToken::BoardPowerUp_Dynamite) return dynamite;
  return kind == TipoToken::BoardPowerUp_Bomb ? bomb : barrel;
}

// Returns the delay of the last projectile. Those that go the same way follow one another.
float FireProjectiles(const Blast& blast, const BoardTab* from, Vec3 origin) {
  // One number for the whole blast, shared by all its projectiles.
  const int explosionID = RandomInt(1, 2000);
  float right = 0, left = 0, above = 0, below = 0, last = 0;
  // Any cell off the centre column counts as right or left, diagonals included. A bomb with all
  // eight cells open sends three projectiles left, at 0.015, 0.03 and 0.045 s, three right at the
  // same times, and one each up and down at 0.015 s; the result is 0.045.
  for (const auto& [columns, rows] : blast.Reach) {
    BoardTab* target = from->Neighbour(columns, rows);
    // Skipped before the delay grows, so a missing or locked cell leaves no gap in the timing.
    // With no target at all the result is 0.
    if (!target || target->IsInvisibleOrLocked()) continue;
    float& delay = columns != 0 ? (columns > 0 ? right : left) : (rows < 0 ? above : below);
    delay += kProjectileGap;
    last = delay;
    BombParticle::Spawn(target, delay, origin, explosionID);
  }
  return last;
}

void ShowBlast(const Blast& blast, Vec3 position) {
  SpawnOnBoard("BoardExplosion", position)->SetScale(blast.FireScale);
  PlaySound(blast.Sound);
  for (const float delay : blast.BurnDelays) PlaySound("sfx_fireburn", 1, 1, delay);
  const Camera* camera = Board::board->BoardCamera;
  // The screen effects take their centre in viewport coordinates, not in the board's space.
  const Vec2 centre = camera->WorldToViewport(position);
  StartPinch(camera, centre, 0.2f, blast.Pinch);
  StartShockwave(camera, centre, 1, blast.Shockwave);
  ShakeCameras(blast.Shake, 0.35f);
}

}  // namespace

void Token::ExplodePowerUp() {
  Board::board->SomeHintArrows();
  BoardTab* cell = anexasdoem_;
  if (IsBlocked() || !cell) return;
  // Set before anything is fired: a second call then stops at IsBlocked(), so the power-up
  // explodes once.
  Blocked = TokenBlockedReason::PowerUp;
  const Blast& blast = BlastOf(Info.TipoToken);
  const float delay = FireProjectiles(blast, cell, Owner()->Position());
  ShowBlast(blast, Owner()->Position());
  cell->KillSpecialTokenIfPossible();
  cell->ScaleUpDownAndKillToken(delay);
}

// Only Alpha is tweened here, for 0.3 s whatever the delay. The cell stays closed to falling
// tokens for longer: a delay of 0.045 blocks it for 1.045 s.
void Token::ScaleUpAndDownAndThenDie(float delay, BoardTab* cell) {
  lastAnexasdoem_ = cell;
  cell->FallBlockedTickCount = delay + 1;
  tween::Value(this, &Alpha, 0, 0.3f).OnComplete({this, [this] { Extermina(true, false); }});
}

// A hit that the token survives goes no further. Without `checkLaterais` the special token and the
// goals are left alone too, not just the neighbours.
bool Token::MataFromPowerUp(int explosionID, bool checkLaterais) {
  const bool dying = Mata(1, true, true, explosionID);
  if (dying && checkLaterais) CheckGoldTileObjectiveParticleAnexadoLaterais(true, explosionID);
  return dying;
}

void Token::CheckGoldTileObjectiveParticleAnexadoLaterais(bool quebraLaterais, int explosionID) {
  Board::board->HintTickCount = 0;
  if (!Info.IsPlain() || !anexasdoem_) return;
  anexasdoem_->KillSpecialTokenIfPossible();
  // A token still held by an overlay does not count for a goal. Once a goal has taken it the flag
  // stays set, so a second hit cannot count it twice.
  if (!IsOnObjective) IsOnObjective = !IsPreso() && CheckObjectiveParticle();
  if (quebraLaterais && !jaChecouLaterais_) QuebraAnexadoLaterais(explosionID);
}

void Token::QuebraAnexadoLaterais(int explosionID) {
  // Set before the neighbours are hit, so a chain of breaks that comes back to this token through
  // the check above does not start over.
  jaChecouLaterais_ = true;
  if (!anexasdoem_) return;
  for (BoardTab* cell : {anexasdoem_->Left(), anexasdoem_->Right(), anexasdoem_->Up(), anexasdoem_->Down()}) {
    if (cell) cell->QuebraSeTiverAlgo(explosionID);
  }
}

bool Token::CheckObjectiveParticle() {
  // Stops at the first goal that accepts the token. A completed goal with the same picture refuses
  // it, and the search goes on.
  return std::ranges::any_of(Board::board->Objectives->Orders, [this](BoardObjective& goal) {
    return goal.spriteId == Info.TokenSprite && SpawnParticleIfCan(&goal);
  });
}

bool Token::SpawnParticleIfCan(BoardObjective* objective) {
  if (!objective || !objective->ExistsIsActiveAndNotCompleted()) return false;
  ObjectiveSpriteEffect::Spawn(anexasdoem_, objective->LevelGoal);
  return true;
}

// True means that there was an overlay to take the hit, even if nothing changed: a big rock, or a
// chain that is already breaking.
bool Token::CheckPreso() {
  if (!anexasdoem_ || !IsPreso()) return false;
  // The exchange raises the flag and tells its old value, so only the first hit starts the swell.
  if (presoPattern_ == TabObstacle::Chain && !std::exchange(chainBreaking_, true)) {
    tween::Scale(Obstacle->Owner(), 1.1f, 0.2f).SetEase(Ease::OutBack).OnComplete({this, &Token::BreakChain});
  } else if (presoPattern_ == TabObstacle::Ice) {
    SpawnOnBoard("ice_break", Owner()->Position());
    PlaySound("sfx_ice_break");
    // Ice takes two hits: the first swaps ice_01 for the cracked picture, the second frees the
    // token.
    if (Obstacle->Sprite->Name == "ice_01") {
      Obstacle->Sprite = SpriteNamed("ice_02");
    } else {
      BreakFree(Board::board->Objectives->Ice);
    }
  }
  return true;
}

void Token::BreakChain() {
  // Lowered again so that a later chain on this token can break too.
  chainBreaking_ = false;
  SpawnOnBoard("chain_break", Owner()->Position());
  PlaySound("chain_break");
  BreakFree(Board::board->Objectives->Chain);
}

void Token::BreakFree(BoardObjective& goal) {
  SetPresoPattern(TabObstacle::None);
  ScoreEffect::Spawn(kOverlayScore, Owner()->Position());
  ++goal.QtdeCompleted;
  ++Board::board->TotalTokensLivres;
}

void Token::LeaveCellFor(float seconds) {
  // Must come before the detaching, which clears the pointer to the cell.
  if (anexasdoem_) anexasdoem_->FallBlockedTickCount = seconds;
  Desanexa();
}

// A hit counts when it lands and shows when its swell ends, so hits in quick succession cannot overtake one another.
void Token::KillMetal() {
  if (IsLeaving()) return;
  // Each callback keeps its own number, as metalHits_ may have grown by the time it runs. Hit 1
  // shows metal_02, hit 2 metal_03, and hit 3 scores and removes the piece.
  const int hit = ++metalHits_;
  if (IsLeaving()) LeaveCellFor(0.3f);
  tween::Scale(tokenSprite->Owner(), 1.2f, 0.3f)
      .SetEase(Ease::OutBounce)
      .OnComplete({this, [this, hit] {
                     PlaySound("sfx_metal_break");
                     SpawnOnBoard("metal_break", Owner()->Position());
                     if (hit < kMetalHits) {
                       tokenSprite->Sprite = SpriteNamed(hit == 1 ? "metal_02" : "metal_03");
                       tween::Scale(tokenSprite->Owner(), 1, 0.2f).SetEase(Ease::OutBack);
                     } else {
                       ScoreEffect::Spawn(kMetalScore, Owner()->Position());
                       KillMetalTile();
                     }
                   }});
}

void Token::KillMetalTile() {
  // KillMetal() may have detached the token by now, so the falling picture starts from the last
  // cell.
  if (lastAnexasdoem_) FallSprite::Spawn(lastAnexasdoem_, tokenSprite->Sprite);
  PlaySound("sfx_metal");
  ++Board::board->Objectives->Metal.QtdeCompleted;
  Extermina();
}

void Token::BoxBreakEffect(Vec3 position) {
  ScoreEffect::Spawn(kBoxScore, Owner()->Position());
  PlaySound("sfx_wood_squeak");
  tokenSprite->SortingOrder = kFrontOrder;
  LeaveCellFor(0.5f);
  // Calls off a fade that has begun, so the box stays in view for its half-second swell; the
  // blocked reason marks it as busy meanwhile.
  Morrendo = false;
  Blocked = TokenBlockedReason::BoxBreak;
  tween::Scale(tokenSprite->Owner(), 1.2f, 0.5f).SetEase(Ease::OutBounce).OnComplete({this, [this, position] {
                                                                                        PlaySound("sfx_box_break");
                                                                                        SpawnOnBoard("box_break",
                                                                                                     position);
                                                                                        Extermina();
                                                                                      }});
}

// The cell is given up at once, but the token itself is removed only when the swell ends.
void Token::BreakEarthEffect() {
  constexpr float kSeconds = 0.3f;
  // Nothing may slip into the cell just before a hidden power-up takes it.
  LeaveCellFor(IsPowerUp(SpawnAoMorrer) ? kSeconds + kLongestFrame : kSeconds);
  tween::Scale(tokenSprite->Owner(), 1.2f, kSeconds).SetEase(Ease::OutBounce).OnComplete({this, [this] {
                                                                                            SpawnOnBoard(
                                                                                                "earth_particle",
                                                                                                Owner()->Position());
                                                                                            PlaySound(
                                                                                                "sfx_earth_break");
                                                                                            Extermina();
                                                                                          }});
}

}  // namespace game
