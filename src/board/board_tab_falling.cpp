/*
 * Decides which cells a token may fall or slide into, carries tokens through portals and fills
 * empty spawning cells. The checks read the fall block, the frame, the locks and the portal links.
 * A portal entry finds its exit once, then reserves it and hands the token over in two short
 * animations, SendThroughPortal and ComeOut. Refill chooses between a plain token and a level
 * item, and both are made by SpawnToken.
 */
#include <algorithm>

#include "board/board.h"
#include "board/board_tab.h"
#include "level/level_goal.h"
#include "level/level_ui.h"
#include "platform/render/sprite_renderer.h"
#include "tokens/token.h"

namespace game {
namespace {

// A token shrinks into the entry, and grows out of the exit, for this long and this far from the cell's middle.
constexpr float kPortalSeconds = 0.05f;
constexpr float kPortalReach = 50;
constexpr float kExitReservedSeconds = 0.2f;
constexpr float kLevelItemGap = 2;

Vec3 PlaceAt(const BoardTab* cell, const Token* token, float rise) {
  return {Vec2(cell->Owner()->LocalPosition()) + Vec2(0, rise), token->Owner()->LocalPosition().z};
}

void ComeOut(Token* token, LifeRef<BoardTab> exit) {
  Object* object = token->Owner();
  // The shrinking must be over before the token is placed above the exit at scale 0, or an old
  // tween could overwrite the new position and scale.
  tween::Kill(object);
  object->SetLocalPosition(PlaceAt(exit, token, kPortalReach))->SetScale({0, 0, 1});
  tween::Scale(object, 1, kPortalSeconds).SetEase(Ease::InSine);
  tween::After(kPortalSeconds, {token, [token, exit] {
                                  token->AnimandoTween = false;
                                  // The exit is checked again because it may have been filled
                                  // while the token was growing.
                                  if (!exit->Token) token->SetAnexasdoem(exit);
                                }});
}

}  // namespace

bool BoardTab::PodeCairAqui() const {
  // Only a block above -1 and up to 0 lets a token in: 0.1 is still reserved, -0.01 has run out,
  // and -1 is closed for good.
  return !Token && !IsInvisibleOrLocked() && border1_.empty() && FallBlockedTickCount <= 0 &&
         FallBlockedTickCount > kNeverFalls;
}

bool BoardTab::TemTokenNaoPodeCair() const { return Token && !Token->PodeCair(); }

bool BoardTab::TemObjectoPodePular() const { return Token && !Token->Info.PodeCair; }

bool BoardTab::TemPortalMasEstaTravado() const {
  return PortalOUT > 0 && PortalOrigem && !PortalOrigem->TemTokenNaoPodeCair();
}

bool BoardTab::PodeReceberEscorrendoLaterais() const {
  if (!visible_ || TemPortalMasEstaTravado()) return false;
  // Walks up the column until something settles the answer. An empty cell below a rock gives true,
  // since nothing will come down past the rock. An empty column with a spawning cell gives false,
  // since the refill will arrive from above. A cell that is waiting for a token also gives false,
  // as does running off the grid.
  for (const BoardTab* cell = this; cell; cell = cell->Up()) {
    if (cell->FallBlockedTickCount > 0) return false;
    if (cell->TemPortalMasEstaTravado() || cell->IsInvisibleOrLocked()) return true;
    const TipoToken kind = cell->Kind();
    if (kind == TipoToken::Box || kind == TipoToken::Imp || kind == TipoToken::Rock) return true;
    if (const game::Token* token = cell->Token) {
      return !token->IsBlocked() && (cell->TemObjectoPodePular() || token->PresoPattern() != TabObstacle::None);
    }
    if (cell->Spawn) return false;
  }
  return false;
}

void BoardTab::UpdatePortal() {
  // The exit is searched for only until it is found, and the link is stored on both sides because
  // the exit's own checks look back at its entry.
  if (!PortalDestino) {
    const auto exit =
        std::ranges::find_if(Board->Tabs, [this](const BoardTab* cell) { return cell->PortalOUT == PortalIN; });
    if (exit == Board->Tabs.end()) return;
    PortalDestino = *exit;
    PortalDestino->PortalOrigem = this;
  }
  if (Board->isPlaying() && Board->TemObjetoPodeCair(Coluna, Linha) && PortalDestino->PodeCairAqui())
    SendThroughPortal();
}

void BoardTab::SendThroughPortal() {
  game::Token* token = Token;
  // Reserved before the animation starts, so that nothing else falls in. The 0.2 seconds outlast
  // the 0.05 of shrinking and the 0.05 of growing.
  PortalDestino->FallBlockedTickCount = kExitReservedSeconds;
  tween::Complete(token->Owner());
  token->AnimandoTween = true;
  tween::LocalMove(token->Owner(), PlaceAt(this, token, -kPortalReach), kPortalSeconds);
  tween::Scale(token->Owner(), Vec3(0, 0, 1), kPortalSeconds);
  tween::After(kPortalSeconds, {token, [token, exit = PortalDestino] { ComeOut(token, exit); }});
}

void BoardTab::Refill() {
  // A count below 0 is renewed on the next step. It runs on while the cell is full, so the wait
  // for an item does not depend on when the cell becomes empty.
  if (SpawnLevelitemTickCount < 0) SpawnLevelitemTickCount = RandomFloat(0, 0.3f);
  SpawnLevelitemTickCount -= DeltaTime();
  if (Token || !Board->SpawnActive) return;
  if (std::ssize(Board->AnimalsItemsList) >= Board->Info->MaxLevelItems ||
      Board->LastLevelItemTickCount <= kLevelItemGap) {
    SpawnToken(true, TipoToken::Token);
    Board->VerificaQuedas();
  } else if (SpawnLevelitemTickCount <= 0 && Board->SpawnLevelItemMinSpawn <= 0 && SpawnAnimalItemOrBucketOfWater()) {
    Board->LastLevelItemTickCount = 0;
  } else {
    SpawnToken(true, TipoToken::Token);
  }
}

bool BoardTab::SpawnAnimalItemOrBucketOfWater() {
  if (Board->LevelInterface->CollectingObjetive()) return false;
  for (const BoardObjective& goal : Board->Objectives->Orders) {
    if (!goal.LevelGoal || !goal.LevelGoal->IsActiveNow() || !goal.LevelGoal->IsAnimalItemOrBucket()) continue;
    const Sprite* picture = goal.GetSprite();
    const auto onBoard = std::ranges::count_if(
        Board->AnimalsItemsList, [picture](const game::Token* item) { return item->ItemSprite->Sprite == picture; });
    // Items on the board count as if already collected. With a goal of 5 and 3 collected, 1 on the
    // board allows another, while 2 do not.
    if (onBoard + goal.QtdeCompleted >= goal.Qtde) continue;
    SpawnToken(true, TipoToken::AnimalItem, picture);
    return true;
  }
  return false;
}

Token* BoardTab::SpawnToken(bool fadeIn, TipoToken kind, const Sprite* levelItemSprite) {
  if (Token) {
    // Whatever it would leave behind would be replaced as well.
    Token->SpawnAoMorrer = TipoToken::Token;
    Token->Extermina(false, false);
  }
  // Each token spawned during play brings the first level item closer; Refill makes none until
  // this reaches 0.
  if (Board->isPlaying() && Board->SpawnLevelItemMinSpawn > 0) --Board->SpawnLevelItemMinSpawn;
  if (!visible_) SetVisible(true);
  Board->LastSpawnTickCount = 0;
  game::Token::Spawn(this, fadeIn, kind, levelItemSprite);
  return Token;
}

}  // namespace game
