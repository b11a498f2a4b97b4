// Lifting, flipping, dropping and paying for a farm item.
#include "core/main.h"
#include "economy/store_button.h"
#include "farm/farm.h"
#include "farm/farm_grid.h"
#include "farm/farm_item.h"
#include "farm/farm_item_base.h"
#include "farm/farm_space.h"
#include "farm/grid_snap.h"
#include "farm/store_item.h"
#include "level/coin_use.h"
#include "level/xp_bonus.h"
#include "platform/animation/particles.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/pool.h"
#include "progression/farm_tutorial.h"

namespace game {
namespace {

constexpr float kLiftSeconds = 0.5f;
constexpr float kDustDelay = 0.2f;

}  // namespace

// Puts the item down and records the place and direction that EndDrag falls back to and Farm::Save
// writes. The flip comes first, so that the cells taken at the end are those of the turned
// footprint.
void FarmItem::PlaceAt(Vec3 gridPosition, bool flipped) {
  SetFlipped(flipped);
  GridSnap->GridPosition = restingPosition_ = gridPosition;
  restingFlipped_ = flipped;
  GridSnap->SnapFromGrid();
  GridSnap->ChangeOccupied(true);
}

bool FarmItem::IsOnValidPosition() const {
  return GridSnap->FitsInActualPosition(true) && !Farm::instance->FarmGrid->EstaSobreAreaBloqueada;
}

// Compares the state before and after the change, so Lift and Land run only when the item goes up
// or comes down, not when one lifted status follows another.
void FarmItem::SetStatus(FarmStatus status) {
  const bool wasLifted = IsDragging();
  status_ = status;
  if (IsDragging() && !wasLifted) Lift();
  if (wasLifted && !IsDragging()) Land();
}

void FarmItem::Lift() {
  Farm::instance->FarmGrid->MouseDownOffSet = FarmGrid::CarryOffset(Center->LocalPosition() / kFarmCellSize);
  HideMenu();
  HideProductInfo();
  // A landing bounce may still be running and would pull against the lift.
  tween::Kill(Field->Owner());
  tween::LocalMove(Field->Owner(), SpriteRendererStartPosWithFlip() + SelectedOffSet, kLiftSeconds)
      .SetEase(Ease::OutSine);
  PlaySound("sfx_pop");
}

void FarmItem::Land() {
  FarmGrid* grid = Farm::instance->FarmGrid;
  grid->FixOccupied();
  grid->CarryWithPointer = false;
  grid->MouseDownTickCount = 0;
  PlaySound("grass_hit");
  // An unpaid item gets this far only on its way to Discard. A purchase was paid in EndDrag before
  // the status changed, so it carries on and is saved.
  if (!paid_) return;

  QuicandoTickCount = kLiftSeconds;
  tween::Kill(Field->Owner());
  tween::LocalMove(Field->Owner(), SpriteRendererStartPosWithFlip(), kLiftSeconds).SetEase(Ease::OutBounce);
  tween::DelayedCall(kDustDelay, {this, &FarmItem::DropDust});
  // A first placing is not a move, so it does not count for the quests.
  if (SpawnedNow) {
    DeSelect(false);
  } else {
    PlayerData().FarmQuests.MovedItem(StoreItem->Name);
  }
  Main::main->Save();
}

// Pass true if the item holds cells, so that they are freed and it can be dropped where it
// overlaps its old place. A new copy holds none yet.
void FarmItem::StartDrag(bool changeOccupied) {
  GridCellBeforeMoving = GridSnap->GridCell;
  Farm::instance->FarmGrid->DraggingFarmItem = this;
  Farm::instance->FarmGrid->EstaSobreAreaBloqueada = false;
  DisableItemsStartDrag();
  if (changeOccupied) GridSnap->ChangeOccupied(false);
  SetStatus(FarmStatus::Moving);
}

void FarmItem::DisableItemsStartDrag() {
  if (FarmItemBase) FarmItemBase->DisableItemsStartDrag();
}

// A good drop places the item and pays if needed, a bad one returns a paid item to its resting
// place, and an unpaid one is thrown away. Placing and paying come before SetStatus, because Land
// saves the game.
void FarmItem::EndDrag() {
  if (!StoreItem || !IsDragging()) return;
  Farm::instance->FarmGrid->DraggingFarmItem = nullptr;
  BuyOnEndDrag = false;
  // The coins may have been spent while it was being carried.
  if (IsOnValidPosition() && (paid_ || PlayerData().Gold >= StoreItem->Price)) {
    PlaceAt(GridSnap->GridIntPos.AsVector3(), Flipped);
    if (!paid_) Pay();
  } else if (paid_) {
    PlaceAt(restingPosition_, restingFlipped_);
  } else {
    return Discard();
  }
  SetStatus(FarmStatus::Selected);
}

void FarmItem::Pay() {
  paid_ = true;
  CoinUse::SpawnFarm(StoreItem->Price, CenterPosition());
  XPBonus::Spawn(CenterPosition(), StoreItem->XPBuy);
  const std::string& custom = StoreItem->CustomBoughtItemName;
  // Quests know some items by a custom name; the entry's own name serves when that is empty.
  PlayerData().FarmQuests.BoughtItem(custom.empty() ? StoreItem->Name : custom);
}

void FarmItem::Discard() {
  // Leaving the lifted status runs Land, which clears the grid's carrying state while the object
  // still exists.
  SetStatus(FarmStatus::OnBoard);
  Farm::instance->DraggingStoreItem = nullptr;
  Owner()->Destroy();
}

void FarmItem::DropDust() {
  Object* dust = Pool::Named("Farm")->Spawn("DropDust", {.Position = CenterPosition(), .Rotation = Vec3(-90, 0, 0)});
  const Footprint cells = GridSnap->Cells();
  // A footprint of 2 by 3 cells gives an area of 64 by 96 units.
  dust->Get<ParticleSystem>()->ShapeSize = Vec2(cells.Cols, cells.Rows) * kFarmCellSize;

  DeSelect(true);
  Farm* farm = Farm::instance;
  // The player may have picked up another item during the short delay, and its dragging state must
  // survive.
  if (!farm->FarmGrid->DraggingFarmItem) {
    farm->DraggingItem = nullptr;
    farm->DraggingStoreItem = nullptr;
  }
  farm->FarmTutorial->CheckTutorials();
}

// The cells are freed before the turn, as the footprint changes with it. They are taken again only
// if the item held them before and the turned footprint fits.
void FarmItem::Flip() {
  const bool stands = GridSnap->HoldsCells();
  GridSnap->ChangeOccupied(false);
  SetFlipped(!Flipped);
  if (stands && GridSnap->FitsInActualPosition(true)) GridSnap->ChangeOccupied(true);
}

void FarmItem::SetFlipped(bool flipped) {
  Flipped = flipped;
  Field->FlipX = flipped;
  Grid->Owner()->SetRotation({90, 0, flipped ? -90 : 0});
  // The middle of the footprint relative to the item's own cell, turned from cells into units: 1
  // cell away is 32 units.
  Center->SetLocalPosition((GridSnap->Cells().Center() - GridSnap->GridIntPos.AsVector3()) * kFarmCellSize);
  Footing->SetRotation({0, flipped ? 90 : 0, 0});

  SpriteRenderer* extra = AdditionalSprite.AdditionalSpriteToFlip;
  if (!extra) return;
  extra->FlipX = flipped;
  extra->Owner()->SetLocalPosition(flipped ? AdditionalSprite.PosFlipped : AdditionalSprite.PosNormal);
  // Only an item with an additional sprite has separate field positions for its two directions, so
  // others skip this.
  Field->Owner()->SetLocalPosition(SpriteRendererStartPosWithFlip());
}

Vec3 FarmItem::SpriteRendererStartPosWithFlip() const {
  if (!AdditionalSprite.AdditionalSpriteToFlip) return spriteRendererStartPos_;
  return Flipped ? AdditionalSprite.FieldFlipped : AdditionalSprite.FieldNormal;
}

// The copy starts unpaid, and EndDrag charges for it only on a valid drop. It has taken no cells,
// so StartDrag must not free those beneath it, which belong to the first item.
void FarmItem::BuyAnother() {
  DeSelect(true);
  FarmItem* another = Spawn(Owner()->Position(), StoreItem, /*fromStore=*/true);
  another->StartDrag(false);
  another->GridSnap->DragObject();
  another->BuyOnEndDrag = true;
}

}  // namespace game
