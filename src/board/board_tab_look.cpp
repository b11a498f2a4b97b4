/*
 * Draws a cell from its state: tile, frame, ground layers, water, planks and portals. Configure
 * runs in every fixed step, works out which layers should be shown and touches them only on a
 * change. TabSprite's colour is the master: fades act on it alone, and UpdateColors copies it to
 * the other layers. Frame pieces are handed out from the four border renderers, and ClearBorders
 * must free them before a new frame is built.
 */
#include <algorithm>

#include "board/board.h"
#include "board/board_tab.h"
#include "platform/animation/particles.h"
#include "platform/render/sprite_renderer.h"
#include "tokens/token.h"

namespace game {
namespace {

constexpr std::string_view kCornerSprites[] = {"b5", "b6", "b7", "b8"};
constexpr std::string_view kCoverSprites[] = {"locked_cover", "locked_cover_2", "locked_cover_3", "locked_cover_4"};
constexpr float kUncoverSeconds = 0.8f;

bool IsShown(const Component* part) { return part->Owner()->ActiveSelf(); }

void Show(const Component* part, bool shown) {
  if (IsShown(part) != shown) part->Owner()->SetActive(shown);
}

ParticleSystem* ParticlesOf(const Component* part) { return part->Owner()->GetInChildren<ParticleSystem>(); }

}  // namespace

void BoardTab::Configure() {
  const bool open = !IsInvisibleOrLocked();
  const bool covered = visible_ && !open;
  // A visible cell that is not open must be behind a closed lock, so Locked is at least 1 and the
  // index is valid.
  if (covered && coverShown_ < 1) LockedCover->Sprite = SpriteNamed(kCoverSprites[Locked - 1]);
  // Taken before coverShown_ moves, so the step that reaches 0 still writes its colour. Water
  // forces the update too, because waterShown_ grows without any change in the tile's colour.
  const bool changing = coverShown_ != (covered ? 1 : 0) || Water;
  // The planks appear at once but fade over 0.8 seconds after the lock opens.
  coverShown_ = covered ? 1 : std::max(coverShown_ - kFixedStep / kUncoverSeconds, 0.0f);

  // The order must match that of `layers` below, since the two are paired by index.
  const std::array<bool, kLayers> wanted{
      open || !border1_.empty() || (Board->EditorMode && visible_),
      Board->EditorMode && !visible_ && CanBeEdited(),
      open && GoldTile > 0,
      open && Grass,
      open && BlockWater,
      visible_ && Water,
      coverShown_ > 0,
      open && PortalIN >= 0,
      open && PortalOUT >= 0,
  };
  if (layersShown_ != wanted) {
    const std::array<const SpriteRenderer*, kLayers> layers{
        TabSprite,   PlaceMark,   SpriteTokenGold, SpriteTokenGoldCover, SpriteBlockWater,
        WaterSprite, LockedCover, PortalINSprite,  PortalOUTSprite,
    };
    for (std::size_t layer = 0; layer < kLayers; ++layer) Show(layers[layer], wanted[layer]);
    layersShown_ = wanted;
  }
  // Not part of the remembered state, because a new token can arrive while the layers stay the
  // same.
  if (Token) Show(Token, open);
  UpdateColors(changing);
}

void BoardTab::UpdateColors(bool force) {
  const Color color = TabSprite->Color;
  if (!force && color == oldColor_) return;
  oldColor_ = color;
  for (SpriteRenderer* layer : {PlaceMark, SpriteTokenGold, SpriteTokenGoldCover, SpriteBlockWater, spriteFocused,
                                PortalINSprite, PortalOUTSprite}) {
    layer->Color = color;
  }
  for (SpriteRenderer* border : BorderSprites) border->Color = color;
  // Opacities multiply: a tile at 0.5 with water half shown draws the water at 0.25.
  WaterSprite->Color = WithAlpha(color, color.a * waterShown_);
  WaterWellWater->Color = WithAlpha(color, color.a * wellShown_);
  LockedCover->Color = WithAlpha(color, color.a * coverShown_);
}

void BoardTab::ShowTile() {
  // Neighbours differ by one in the sum, so the two tiles alternate: column 2, row 3 gives 5,
  // which is odd and takes TabSprite2.
  const Sprite* checker = (Coluna + Linha) % 2 == 0 ? TabSprite1 : TabSprite2;
  CurrentTileSprite = visible_ ? checker : SpriteNamed("tab_grid");
  const bool frame = !border1_.empty();
  TabSprite->Sprite = frame ? SpriteNamed(border1_) : CurrentTileSprite;
  TabSprite->SortingOrder = frame ? BorderSprites.front()->SortingOrder : kTileOrder;
}

void BoardTab::SetBorder1(std::string_view name) {
  border1_ = name;
  ShowTile();
}

void BoardTab::SetBorder2(std::string_view name) {
  border2_ = name;
  // Freeing the first renderer makes AddBorder choose it again, so the second border replaces the
  // piece there instead of taking another renderer. An empty name leaves it hidden.
  Show(BorderSprites.front(), false);
  AddBorder(name);
}

void BoardTab::SetQuina(int corner) {
  corners_[corner - 1] = true;
  AddBorder(kCornerSprites[corner - 1]);
}

void BoardTab::AddBorder(std::string_view name) {
  const auto unused = std::ranges::find_if_not(BorderSprites, IsShown);
  // With all four renderers in use, a further piece is dropped.
  if (name.empty() || unused == BorderSprites.end()) return;
  (*unused)->Sprite = SpriteNamed(name);
  Show(*unused, true);
}

void BoardTab::ClearBorders() {
  for (const SpriteRenderer* border : BorderSprites) Show(border, false);
  corners_ = {};
  border2_.clear();
  // Comes last because it also redraws the tile, now without a frame.
  SetBorder1("");
}

void BoardTab::RotacionaDireita() { TabSprite->Owner()->SetAngle(TabSprite->Owner()->Rotation().z - 90); }

void BoardTab::PrepareForFadeIn() {
  TabSprite->Color.a = 0;
  UpdateColors(true);
}

void BoardTab::FadeIn(float delay, float time) { StartRoutine(AnimateFadeIn(delay, time)); }

Routine BoardTab::AnimateFadeIn(float delay, float time) {
  co_await Seconds(delay);
  if (IsKey(Kind())) Token->ShowAndAnimateKey();
  tween::Fade(TabSprite, 1, time);
  co_await Seconds(time);
  for (const SpriteRenderer* portal : {PortalINSprite, PortalOUTSprite}) {
    if (IsShown(portal)) ParticlesOf(portal)->Play();
  }
  // Checked after the waits, since the token may have gone or the cell may have been hidden
  // meanwhile.
  if (!Token || IsInvisibleOrLocked()) co_return;
  if (Kind() == TipoToken::AnimalItem) Token->AnimalItemParticle->Play();
  Token->AnimateEffectIfPowerUp();
}

void BoardTab::FadeOut(float delay) {
  // A fade-in that is still waiting would otherwise resume later and bring the tile back.
  StopRoutines();
  tween::Kill(TabSprite);
  tween::Fade(TabSprite, 0, 0.3f).SetDelay(delay);
  for (const SpriteRenderer* layer : {PortalINSprite, PortalOUTSprite, WaterWellWater}) ParticlesOf(layer)->Stop();
  if (!Token) return;
  Token->AnimalItemParticle->Stop();
  Token->AnimalItemParticle->Clear();
}

void BoardTab::GlowGoldTile() {
  if (GoldTile > 0) StartRoutine(AnimateGlow());
}

Routine BoardTab::AnimateGlow() {
  tween::Value(SpriteTokenGold, &SpriteTokenGold->Shine, 0.8f, 0.5f);
  // Counted from the start of the rise, so the full shine lasts 4 - 0.5 = 3.5 seconds before it
  // fades over one second.
  co_await Seconds(4);
  tween::Value(SpriteTokenGold, &SpriteTokenGold->Shine, 0, 1);
}

}  // namespace game
