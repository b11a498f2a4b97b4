/*
 * Chooses what a token shows. ResetLooks() brings the pooled parts back to a plain state,
 * TrocaTipo() sets the name and picture for the kind already in Info, and SetPresoPattern() lays
 * an overlay on top. Some kinds hide the main renderer and use a part of their own, yet
 * tokenSprite still holds the picture and colour that the other parts copy.
 */
#include <algorithm>

#include "board/board.h"
#include "board/board_tab.h"
#include "platform/animation/particles.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/text.h"
#include "tokens/token.h"
#include "tokens/token_power_up_animation.h"

namespace game {
namespace {

constexpr int kLockOrder = 6;
// The longer side of a level item's picture.
constexpr float kItemSize = 66;

// Keys and level items lie in front of their neighbours, and a little further back while something holds them.
int FrontPieceOrder(bool held) { return held ? 50 : 52; }

}  // namespace

const Sprite* Token::NumberedSprite(const std::string& name) const {
  const int index = KeyIndex(Info.TipoToken);
  // Index 0 uses the bare name and the others add their number: index 2 turns "key" into "key_3".
  return SpriteNamed(index == 0 ? name : name + "_" + std::to_string(index + 1));
}

void Token::ResetLooks() {
  Owner()->SetLayer(Board::board->Owner()->Layer());
  for (SpriteRenderer* part : {tokenSprite, Obstacle, ItemSprite, Rock, Key, StoneLava, LockMask}) {
    part->Owner()->SetScale(1)->SetAngle(0)->SetActive(part == tokenSprite);
    part->SetEnabled(true);
    part->Color = kWhite;
  }
  ItemHalo->Owner()->SetActive(false);
  KeyGlow->Owner()->SetActive(false);
  tokenSprite->SortingOrder = kPictureOrder;
  Obstacle->SortingOrder = kOverlayOrder;
  // ShowPicture() replaces this picture on a big rock's piece, so a reused token needs the centre
  // one back.
  Rock->Sprite = SpriteNamed("bigrock_09");
  presoPattern_ = TabObstacle::None;
}

void Token::TrocaTipo(std::string name) {
  const std::vector<std::string>& colours = Board::board->Info->AvailableTokens;
  if (name.empty() && !colours.empty()) name = colours[RandomInt(0, static_cast<int>(colours.size()))];
  Info.TokenSprite = tokenname = std::move(name);
  // Searches by tokenname, because `name` has been moved from.
  const auto colour = std::ranges::find(colours, tokenname);
  TokenID = Info.IsPlain() && colour != colours.end() ? static_cast<int>(colour - colours.begin()) : -1;
  // Comes before UpdateName(), which reads the name of the new picture.
  ShowPicture();
  UpdateName();
}

void Token::ShowPicture() {
  const bool lava = Info.TipoToken == TipoToken::StoneLava;
  const Sprite* sprite = nullptr;
  if (Info.IsKey() || Info.IsLock()) {
    sprite = NumberedSprite(tokenname);
    tokenSprite->SortingOrder = kLockOrder;
  } else if (!tokenname.empty()) {
    sprite = SpriteNamed(tokenname);
  }
  tokenSprite->Sprite = sprite;
  // A big rock's piece and lava are drawn by their own parts instead.
  tokenSprite->SetEnabled(!Info.IsBigRockPiece() && !lava);
  StoneLava->Owner()->SetActive(lava);
  Rock->Owner()->SetActive(Info.IsBigRockPiece() || presoPattern_ == TabObstacle::BigRock);
  if (Info.IsBigRockPiece()) Rock->Sprite = sprite;
  if (Info.IsKey()) ShowAndAnimateKey();
  Fuse->Owner()->SetActive(Info.IsOnboardPowerUp());
  ImpEyes->SetActive(Info.TipoToken == TipoToken::Imp);
}

void Token::ShowLevelItem(const Sprite* sprite) {
  tokenSprite->SetEnabled(false);
  ItemSprite->Sprite = sprite;
  ItemSprite->Owner()->SetActive(true);
  // Fits the longer side to 66 and keeps the proportions: a 132 by 88 picture is scaled by 0.5 to
  // 66 by 44.
  if (sprite) ItemSprite->Owner()->SetScale(kItemSize / std::max(sprite->Size.x, sprite->Size.y));
  ItemHalo->Owner()->SetActive(true);
  tween::Rotate(ItemHalo->Owner()->SetAngle(0), {0, 0, -360}, 12).SetEase(Ease::Linear).SetLoops(kForever);
  if (Board::board->isPlaying()) AnimalItemParticle->Play();
  ConfigureLevelItemSortingOrder();
}

void Token::UpdateName() {
  if (!tokenSprite->Sprite) return;
  Owner()->Name = KindName(Info.TipoToken);
  if (Info.IsPlain()) Owner()->Name += "_" + tokenSprite->Sprite->Name;
}

void Token::SetPresoPattern(TabObstacle overlay) {
  // Stored first, because the sorting orders set at the end depend on IsPreso().
  presoPattern_ = overlay;
  const bool wrapped = overlay == TabObstacle::Chain || overlay == TabObstacle::Ice;
  Rock->Owner()->SetActive(overlay == TabObstacle::BigRock || Info.IsBigRockPiece());
  Obstacle->Owner()->SetScale(1)->SetActive(wrapped);
  if (wrapped) Obstacle->Sprite = SpriteNamed(overlay == TabObstacle::Chain ? "chain" : "ice_01");
  if (overlay == TabObstacle::BigRock && anexasdoem_) {
    // Relies on the eight piece kinds being consecutive in the enum and in the order of kAround.
    // The number advances even where a cell is missing, so at the left edge the cell above still
    // gets Bigrock_02.
    int piece = static_cast<int>(TipoToken::Bigrock_01);
    for (const auto& [columns, rows] : kAround) {
      if (BoardTab* cell = anexasdoem_->Neighbour(columns, rows)) cell->SpawnToken(false, TipoToken{piece});
      ++piece;
    }
  }
  if (Info.IsKey()) ConfigureKeySortingOrder();
  if (Info.TipoToken == TipoToken::AnimalItem) ConfigureLevelItemSortingOrder();
}

void Token::ConfigureKeySortingOrder() {
  Key->SortingOrder = FrontPieceOrder(IsPreso());
  // The overlay stays just in front of what it holds: 51 over a held key at 50.
  Obstacle->SortingOrder = Key->SortingOrder + 1;
}

void Token::ConfigureLevelItemSortingOrder() {
  ItemSprite->SortingOrder = FrontPieceOrder(IsPreso());
  Obstacle->SortingOrder = ItemSprite->SortingOrder + 1;
}

void Token::ShowAndAnimateKey() {
  Key->Sprite = tokenSprite->Sprite;
  Key->Owner()->SetActive(true);
  tokenSprite->SetEnabled(false);
  ConfigureKeySortingOrder();
}

void Token::UpdateColor() {
  // The cell's own fade counts too: a token at 0.5 on a cell at 0.8 is drawn at 0.4. Off the board
  // only its own alpha matters.
  const float alpha = Clamp01(Alpha) * (anexasdoem_ ? anexasdoem_->TabSprite->Color.a : 1);
  const Color color = WithAlpha(tokenSprite->Color, alpha);
  tokenSprite->Color = color;
  if (IsPreso()) Obstacle->Color = Rock->Color = color;
  // A plain token uses none of the parts below.
  if (Info.IsPlain()) return;
  Rock->Color = ItemSprite->Color = ItemHalo->Color = StoneLava->Color = Key->Color = color;
  Fuse->Color.a = alpha;
  // The glow does not fade along; it is on only at full opacity.
  KeyGlow->Owner()->SetActive(alpha >= 1 && (Info.IsKey() || Info.TipoToken == TipoToken::StoneLava));
}

void Token::AnimateEffectIfPowerUp() {
  if (Info.TipoToken == TipoToken::AnimalItem) ItemSprite->Owner()->SetAngle(-8);
  if (!Info.IsOnboardPowerUp()) return;
  // Marks the token as moved by a tween until it has grown to full size; only then does its idle
  // animation start, so the two do not overlap.
  AnimandoTween = true;
  tween::Scale(tokenSprite->Owner()->SetScale({0, 0, 1}), 1, 0.5f)
      .SetEase(Ease::OutBack)
      .OnComplete({this, [this] {
                     AnimandoTween = false;
                     TokenSpritePowerUpAnimation->SetEnabled(true);
                   }});
}

void Token::ShowEditorMarks() {
  LabelDebug->Owner()->SetActive(TokenFixo);
  const bool numbered = Info.IsKey() || Info.IsLock();
  EditorLabel->Owner()->SetActive(numbered);
  if (!numbered) return;
  EditorLabel->Set(std::to_string(KeyIndex(Info.TipoToken) + 1));
  // Yellow when the matching key or lock exists, red when it is missing.
  EditorLabel->Color = Counterpart() ? Rgb(0xffeb04) : Rgb(0xff0000);
}

// A level item's row lets it die, so it has to be ruled out here.
bool Token::PodeSerMorto() const { return Info.PodeMorrer && Info.TipoToken != TipoToken::AnimalItem; }

bool Token::AfetadoPeloShovel() const {
  const TipoToken kind = Info.TipoToken;
  return kind == TipoToken::Rock || kind == TipoToken::Box || kind == TipoToken::Metal ||
         kind == TipoToken::StoneLava || Info.IsEarth() || Info.IsBigRockPiece() ||
         presoPattern_ == TabObstacle::Chain || presoPattern_ == TabObstacle::Ice;
}

bool Token::IsObstacleOrPreso() const {
  const TipoToken kind = Info.TipoToken;
  // Depends on the enum's order: Metal and every kind after it count, from lava and earth to the
  // water well and the golden coin.
  return kind >= TipoToken::Metal || kind == TipoToken::Rock || kind == TipoToken::Box || IsPreso();
}

}  // namespace game
