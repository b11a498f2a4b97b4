#pragma once

#include <string_view>

#include "core/prelude.h"
#include "platform/ui/touch_drag.h"

namespace game {

class FarmItem;
class StoreItem;

struct StoreItemsSave {
  // The player's level is too low for the entry.
  bool Locked = true;
};

// One entry of the store. Its picture is dragged out of the panel to buy it, or onto a pen if it is an animal.
class StoreButton : public Component {
 public:
  // The pens glow when their animal is dragged.
  inline static Ref<StoreButton> DraggingStoreButton;
  // A picture beyond this x of the drag layer has left the panel.
  static constexpr float kBuyBeyondX = 200;

  const game::StoreItem* StoreItem = nullptr;
  // Raised at every press, after the checks.
  Event<> BeforeDrag;
  // What is dragged: the patch of field with the plant's picture on it, or else the entry's own picture.
  Ref<Image> StoreItemImageBase;
  Ref<Image> StoreItemImage;
  Ref<Image> TreeBase;
  Ref<Image> PadLock;
  Ref<Text> LabelItemName, LabelUnlock, LabelPrice, LabelQtde;
  Ref<CanvasGroup> CanvasPrice, CanvasMoreCoins;
  // On the picture.
  Ref<TouchDrag> TouchSelectable;
  // The item that the dragged picture overlaps.
  Ref<game::FarmItem> FarmItem;
  game::StoreItemsSave StoreItemsSave;
  bool Dragging = false;
  bool CanBeDragged = true;

  int MaxQtde() const;
  bool HasQtdeAvailableToBuy() const;
  bool NeedKeepFieldVisible() const;

  void UpdateStatus();
  void UpdateSprite();
  static const Sprite* GetSprite(std::string_view spriteName, bool logError);

  // The press and the release of the picture.
  void TouchStart();
  void TouchRelease();
  // Refuses the drag, and shows why, when the entry cannot be bought now.
  void CheckCanBuyNow();
  void NeedMoreGold();
  void DisableDrag();
  void EndDrag();
  void BackToOriginalPos(bool withAnimation);
  // Tells whether leaving the panel buys the entry. It does not buy an animal, which is bought here at its release.
  bool CheckStoreSpecialCases(bool justReleased);

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  Object* Picture() const;
  bool CanAfford() const;
  void BuyAnimalOntoPen();

  Ref<Object> currentParent_;
  Vec2 originalPos_{0};
  Vec3 originalScale_{1};
};

}  // namespace game
