/*
 * Applies hits to a cell: obstacles crack or break, ground layers are collected and locks open.
 * QuebraSeTiverAlgo is the entry for obstacles; it filters repeated hits of one explosion and
 * passes the hit on by kind. Rock, earth and big rock pieces keep their damage in their picture or
 * name, so the first hit changes the picture and a later one destroys them. Collected layers and
 * nuggets raise the counters of the board's objectives.
 */
#include <algorithm>

#include "board/board.h"
#include "board/board_tab.h"
#include "core/main.h"
#include "level/coin_bonus.h"
#include "level/gold_nugget_found.h"
#include "platform/render/sprite_renderer.h"
#include "tokens/score_effect.h"
#include "tokens/token.h"
#include "tokens/token_match_script.h"

namespace game {
namespace {

constexpr float kRockScore = 200;
constexpr float kEarthScore = 100;
constexpr int kNuggetCoins = 5;
constexpr int kBigRockCoins = 200;
constexpr float kGoldTileCoins = 50;
constexpr float kReplayedGoldTileCoins = 5;
constexpr float kEffectSeconds = 5;
// The shake of a piece of big rock.
constexpr float kCrumbleSeconds = 0.2f;

struct EarthKind {
  std::string_view Cracked;
  TipoToken Kind;
  // A plain token stands for nothing.
  TipoToken Leaves;
};
// HitEarth looks up its kind here and takes the row for granted, so each kind that IsEarth accepts
// needs one.
constexpr EarthKind kEarthKinds[] = {
    {"earth_02", TipoToken::Earth, TipoToken::Token},
    {"earth_gold_nugget_2", TipoToken::EarthGoldNugget, TipoToken::Token},
    {"earth_bomb", TipoToken::EarthBomb, TipoToken::BoardPowerUp_Bomb},
    {"earth_tnt_barrel", TipoToken::EarthTNTBarrel, TipoToken::BoardPowerUp_TNTBarrel},
    {"earth_dynamite", TipoToken::EarthDynamite, TipoToken::BoardPowerUp_Dynamite},
};

bool IsBrokenByCell(TipoToken kind) {
  return IsBigRockPiece(kind) || IsEarth(kind) || kind == TipoToken::Metal || kind == TipoToken::Rock ||
         kind == TipoToken::Box || kind == TipoToken::GoldenCoin;
}

Tween Shake(const SpriteRenderer* rock) {
  // Finishing the earlier shake first puts the scale back, so that quick hits do not add up to a
  // distorted rock.
  tween::Complete(rock->Owner());
  // Two loops of 0.1 seconds make up kCrumbleSeconds, the time for which the cell is kept blocked.
  return tween::ShakeScale(rock->Owner(), Vec3(0.1f), kCrumbleSeconds / 2).SetLoops(2, Loop::Yoyo);
}

}  // namespace

void BoardTab::ShowEffect(std::string_view templateName) const {
  Board->Items->DespawnAfter(Board->Items->Spawn(templateName, {.Position = Owner()->Position()}), kEffectSeconds);
}

bool BoardTab::QuebraSeTiverAlgo(int explosionID) {
  const TipoToken kind = Kind();
  if (IsInvisibleOrLocked() || !IsBrokenByCell(kind)) return false;
  // A second hit by the same explosion still returns true, as the obstacle did take it. If
  // explosion 7 reaches a rock twice, the rock cracks once and stays. Id 0 is not remembered, so
  // such hits always count.
  if (explosionID > 0 && explosionID == LastExplosionID) return true;
  if (explosionID != 0) LastExplosionID = explosionID;

  if (IsBigRockPiece(kind)) {
    HitBigRockPiece();
  } else if (IsEarth(kind)) {
    HitEarth();
  } else if (kind == TipoToken::Rock) {
    HitRock();
  } else if (kind == TipoToken::Metal) {
    Token->KillMetal();
  } else if (kind == TipoToken::Box) {
    Token->BoxBreakEffect(Owner()->Position());
  } else {
    GoldNuggetFound::SpawnGoldenCoin(this);
    Token->Extermina(false, false);
  }
  return true;
}

void BoardTab::HitBigRockPiece() {
  game::Token* piece = Token;
  // A piece that is already breaking ignores further hits, or it would score again during its
  // shake.
  if (crumbling_ == piece) return;
  ShowEffect("rock_break_big");
  PlaySound("bigrock");
  const Tween shake = Shake(piece->Rock);
  // The name holds the damage: the first hit turns the ending "_1" into "_2" and swaps the
  // picture, and the next one breaks the piece.
  if (piece->tokenname.ends_with("_1")) {
    piece->tokenname.back() = '2';
    piece->Rock->Sprite = SpriteNamed(piece->tokenname);
    return;
  }
  crumbling_ = piece;
  // Keeps the cell closed to falling tokens until the shake ends and the piece is removed.
  FallBlockedTickCount = kCrumbleSeconds;
  ScoreEffect::Spawn(kRockScore, Owner()->Position());
  shake.OnComplete({piece, [this, piece] {
                      piece->Extermina(false, false);
                      Board->UpdateBigRockBorders();
                      ShowEffect("rock_break_big");
                    }});
}

void BoardTab::FreeBigRockCentre() {
  game::Token* centre = Token;
  // Remembering the centre makes repeated calls harmless while the animation runs, so the reward
  // is given once.
  if (crumbling_ == centre) return;
  crumbling_ = centre;
  // Its nugget is still to come, so the board is not at rest.
  Board->LastMovementTickCount = std::min(Board->LastMovementTickCount, 0.0f);
  Object* rock = centre->Rock->Owner();
  // The running tween must end first, because the scale read on the next line is the one to which
  // the bounce returns.
  tween::Complete(rock);
  tween::Scale(rock, rock->Scale() * 1.1f, 0.3f).SetEase(Ease::OutBounce).SetLoops(2, Loop::Yoyo);
  // Waits for both loops of 0.3 seconds. Outside play the rock only disappears, with no nugget and
  // no progress.
  tween::After(0.6f, {centre, [this, centre] {
                        centre->SetPresoPattern(TabObstacle::None);
                        PlaySound("sfx_earth_break");
                        ShowEffect("earth_particle");
                        if (!Board->isPlaying()) return;
                        GoldNuggetFound::Spawn(this, kBigRockCoins, 0);
                        ++Board->Objectives->EarthGoldNugget.QtdeCompleted;
                        Board->Statistics.QuebrouBigRock = true;
                      }});
}

void BoardTab::HitRock() {
  PlaySound("sfx_rock_break");
  ShowEffect("rock_break");
  // A reference to the renderer's own pointer, so assigning to it changes the picture on the
  // board.
  const Sprite*& picture = Token->tokenSprite->Sprite;
  if (picture->Name == "rock_01") {
    picture = SpriteNamed("rock_02");
    return;
  }
  ScoreEffect::Spawn(kRockScore, Owner()->Position());
  Token->Extermina(false, false);
}

void BoardTab::HitEarth() {
  // The mark is set further down when the earth breaks, so a hit during the break neither scores
  // nor pays a second time.
  if (Token->Blocked == TokenBlockedReason::Earth || Token->Morrendo) return;
  const EarthKind& earth = *std::ranges::find(kEarthKinds, Kind(), &EarthKind::Kind);
  SpriteRenderer* picture = Token->tokenSprite;
  // Only an uncracked picture takes this path. Earth with a bomb goes from "earth_01" to
  // "earth_bomb" on the first hit, and the second breaks it and leaves the bomb power-up.
  if (picture->Sprite->Name == "earth_01" || picture->Sprite->Name == "earth_gold_nugget_1") {
    picture->Sprite = SpriteNamed(earth.Cracked);
    ShowEffect("earth_particle");
    return;
  }
  Token->Blocked = TokenBlockedReason::Earth;
  ScoreEffect::Spawn(kEarthScore, Owner()->Position());
  picture->SortingOrder = 200;
  if (earth.Kind == TipoToken::EarthGoldNugget) GoldNuggetFound::Spawn(this, kNuggetCoins, 0.5f);
  Token->SpawnAoMorrer = earth.Leaves;
  Token->BreakEarthEffect();
}

void BoardTab::KillSpecialTokenIfPossible() {
  // One layer goes per call, so a gold tile under grass needs two.
  if (Grass) {
    KillGrass();
  } else if (BlockWater) {
    KillBlockWater();
  } else if (GoldTile > 0) {
    KillGoldTile();
  }
}

void BoardTab::KillGrass() {
  Grass = false;
  ++Board->Objectives->Grass.QtdeCompleted;
  PlaySound("sfx_grass");
  ShowEffect("grass_break");
  Configure();
}

void BoardTab::KillBlockWater() {
  // Mud keeps water out, so removing it also lets water spread into this cell. No objective counts
  // it.
  BlockWater = false;
  PlaySound("sfx_grass");
  ShowEffect("mud_break");
  Configure();
}

void BoardTab::KillGoldTile() {
  GoldTile = 0;
  ++Board->Objectives->GoldTile.QtdeCompleted;
  CoinBonus::Spawn(Board->IsReplayingLevel() ? kReplayedGoldTileCoins : kGoldTileCoins, PositionCameraInterface());
  PlaySound("sfx_gold");
  // Records the tile by level order, column and row: order 12, column 3, row 5 gives "12_3_5".
  PlayerData().GoldCollected.push_back(fmt::format("{}_{}_{}", PlayerData().CurrentOrder, Coluna, Linha));
  Configure();
}

void BoardTab::UnlockLock() {
  if (!IsLock(Kind())) return;
  const int index = KeyIndex(Kind());
  // The lock must be open before the borders are rebuilt and the cells fade in, because
  // IsInvisibleOrLocked reads this flag.
  Board->KeyLocked[index] = false;
  PlaySound("sfx_reveal");
  Token->Extermina(false, false);
  Board->CreateBorders();
  for (BoardTab* cell : Board->Tabs) {
    // The index counts from 0 and Locked from 1, so index 1 opens the cells with Locked 2.
    if (cell->Locked != index + 1) continue;
    cell->FadeIn(0, 3);
    if (cell->Token) TokenMatchScript::Spawn(cell->Owner()->Position());
  }
}

void BoardTab::ScaleUpDownAndKillToken(float delay) {
  if (Token) Token->ScaleUpAndDownAndThenDie(delay, this);
}

}  // namespace game
