#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/farm_save.h"
#include "core/prelude.h"

namespace game {

class ArrowHelp;
class FarmAnimal;
class FarmItemBase;
class FarmItemMenu;
class GridSnap;
class IsoPosition;
class StoreItem;
struct FarmGridCell;

enum class FarmStatus { OnBoard, Selected, Moving, Quicando };

// A second picture that changes sides when its item is flipped. The positions are local.
struct AdditionalSprite {
  Ref<SpriteRenderer> AdditionalSpriteToFlip;
  Vec3 PosNormal{0}, PosFlipped{0};
  Vec3 FieldNormal{0}, FieldFlipped{0};
};

// Anything that stands on the farm's grid and can be tapped. It is selected, lifted, flipped, put down and paid for
// here; what it grows or makes is up to the producer on the same object.
class FarmItem : public Component {
 public:
  // Every item that is enabled.
  inline static std::vector<Ref<FarmItem>>& ItemsList = PerRun<std::vector<Ref<FarmItem>>>();

  // Makes an item at a point of the ground. One from the store is lifted, and is paid for when it is put down.
  static FarmItem* Spawn(Vec3 position, const game::StoreItem* storeItem, bool fromStore);

  // Null for the buildings that the scene places.
  const game::StoreItem* StoreItem = nullptr;
  // The animal that a pen holds.
  const game::StoreItem* StoreItemAnimalPen = nullptr;
  Ref<game::FarmItemBase> FarmItemBase;
  Ref<game::GridSnap> GridSnap;
  game::FarmItemStatus FarmItemStatus = game::FarmItemStatus::NeedWater;
  bool Flipped = false;
  // MouseUp is ignored without an entry.
  bool RequiredStoreItem = true;
  // Raised each time it is selected.
  Event<> ClickEvent;

  // The middle of the footprint, on the ground. The item's own object stands near the footprint's front corner, so this
  // is the place to aim tools, arrows, pop-ups and the camera at.
  Ref<Object> Center;
  // It carries the collider of the footprint, and turns with it.
  Ref<Object> Footing;
  // The base picture. The other pictures are below its object, and are lifted with it.
  Ref<SpriteRenderer> Field;
  // The overlay lies on the ground, green or red while the item is lifted, and the glow is below its object.
  Ref<SpriteRenderer> FieldGlow;
  Ref<Graphic> Grid;
  game::AdditionalSprite AdditionalSprite;
  Vec3 SelectedOffSet{35, 0, 35};

  // A plant's pictures. For an entry without a template of its own, Spawn gives sprites to those that are set.
  Ref<Object> Plants;
  Ref<SpriteRenderer> Plant, Plant2, Plant3;
  Ref<SpriteRenderer> Shadow;
  Ref<SpriteRenderer> TreeBaseSprite;
  // The good on the sign; the parent of each is the sign post.
  Ref<SpriteRenderer> SignSprite, TreeSignSprite;

  Ref<game::FarmItemMenu> FarmItemMenu;
  // The menu's object.
  Ref<CanvasGroup> Menu;
  Ref<ArrowHelp> ArrowPointingTo;
  // The producer's panel is up.
  bool UIVisible = false;

  float MovingTickCount = 0;
  // What is left of the bounce after a drop, during which it cannot be selected.
  float QuicandoTickCount = 0;
  // What is left of the time after a deselection in which MouseUp is ignored.
  float DeselectTickCount = 0;
  // Where its move began; null for an item that is not on the farm yet.
  FarmGridCell* GridCellBeforeMoving = nullptr;
  bool SpawnedNow = false;
  // It comes from buying another, and stays lifted until the next tap.
  bool BuyOnEndDrag = false;
  bool DeselectOnMouseRelease = false;

  FarmStatus Status() const { return status_; }
  // Lifts the item when it enters Moving, and lets it fall when it leaves.
  void SetStatus(FarmStatus status);
  bool IsSelected() const { return status_ == FarmStatus::Selected; }
  bool IsDragging() const { return status_ == FarmStatus::Moving; }
  bool BeingDragged() const { return IsDragging(); }
  bool CanDragNow() const { return StoreItem && (status_ == FarmStatus::OnBoard || IsSelected()); }
  bool IsOnValidPosition() const;
  bool MouseIsOver() const;
  // False from the store until it has been put down.
  bool IsPaid() const { return paid_; }
  Vec3 CenterPosition() const { return Center->Position(); }

  virtual void Select();
  // With `changeFarmStatus` a lifted item is also put down.
  void DeSelect(bool changeFarmStatus);
  void SetDeselectOnMouseRelease();
  void MouseUp();

  // Stands it on the grid without any ado, as when the farm is loaded.
  void PlaceAt(Vec3 gridPosition, bool flipped);
  // Where and how it last stood. A lifted item is saved there, and goes back there if it does not fit.
  Vec3 RestingGridPosition() const { return restingPosition_; }
  bool RestingFlipped() const { return restingFlipped_; }
  void StartDrag(bool changeOccupied);
  // Puts it down. A new item is paid for, or disappears where it does not fit.
  void EndDrag();
  void Flip();
  void BuyAnother();
  void DropDust();
  void DisableItemsStartDrag();

  // Hands over the showing of it above everything while it is lifted or bouncing, which is next shown as it stands.
  void ShowLiftedBy(IsoPosition* lifting);

  // Harvests a ripe plant, unless storage or the tutorial says no.
  bool Collect();

  // The name bubble, over the item or over one of its animals.
  void ShowProductInfo();
  void ShowProductInfo(FarmAnimal* animal, const std::string& localizedItemName);
  void HideProductInfo();

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void UpdateFarmItemSprites();
  void ShowHarvest();
  void SetFlipped(bool flipped);
  Vec3 SpriteRendererStartPosWithFlip() const;
  void Lift();
  void Land();
  void Pay();
  void Discard();
  void HideMenu();
  bool PopUpProductInfo(const std::string& name);
  void UpdateArrow();
  void UpdateHighlights();
  void UpdateLifting();

  FarmStatus status_ = FarmStatus::OnBoard;
  Ref<IsoPosition> lifting_;
  // Whether it was last shown lifted; nothing until it is first shown.
  std::optional<bool> liftShown_;
  // Whether the ground under the item shows; until the first update, as it may.
  bool groundShown_ = true;
  bool paid_ = true;
  Vec3 restingPosition_{0};
  bool restingFlipped_ = false;
  Vec3 spriteRendererStartPos_{0};
  Vec3 originalProductInfoPos_{0};
  // Seconds for which the name bubble stays.
  float productInfoTickCount_ = 0;
};

}  // namespace game
